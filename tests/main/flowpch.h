// Precompiled for the program's flow tests: the test framework, Qt, and the program's and the
// flows' headers most of them include.
#pragma once

#include "../../cmake/pch/kavpch_test_qt.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"
#include "main/cmainlobbywindow.h"
#include "main/cwidgetappwindows.h"
#include "scl/ui/widgets/cgrid.h"

#include "../clientcore/appmanagertestsupport.h"
#include "tableflowsupport.h"
