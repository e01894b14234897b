// Precompiled for the forms' tests: the test framework, Qt, and the headers of the controls, the
// data model, the client core and the test support most of them include.
#pragma once

#include "../../cmake/pch/kavpch_test_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "catalogue/catalogue.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/pokerformatter.h"

#include "hostwindow.h"
#include "messageboxresponder.h"
#include "tempsettings.h"
#include "timerdriver.h"
#include "windowshot.h"
