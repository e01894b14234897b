# Library sources left out of the batched compilation (kav_add_layer, the local room's libraries):
# their file-local names (helpers in anonymous namespaces, field lists, type aliases) clash with a
# neighbour's in the same batch. Paths relative to the source root. A new file that clashes goes
# here too.
set(KAV_UNITY_SKIPS
  client_cpp/forms/tournamentlobby/itableslistpanelbase.cpp
  client_cpp/forms/tournamentlobby/itournamentcommoninfopanel.cpp
  client_cpp/gui/base/cresfsdataprovider.cpp
  client_cpp/gui/base/cresloadercontrols.cpp
  client_cpp/gui/base/cskinls.cpp
  client_cpp/gui/base/cskinsholder.cpp
  client_cpp/gui/base/cskinsmanagerbase.cpp
  client_cpp/gui/base/cskinsmanagers.cpp
  client_cpp/gui/table/cgamedatahelper.cpp
  client_cpp/gui/table/cgamedatahelperbase.cpp
  client_cpp/gui/table/private/handevaluation.cpp
  client_cpp/gui/ui/ipokerdialog.cpp
  client_cpp/main/cprogramservices.cpp
  client_cpp/scl/private/Quick/qtquickcontrol.cpp
  client_cpp/scl/private/web/qtbannerwebpage.cpp
  client_cpp/utils/ctournamentlobbyinfotablehelper.cpp
  client_cpp/utils/loginlaunch.cpp
  client_cpp/utils/periodformat.cpp
  client_cpp/utils/pokerformatter.cpp
  client_cpp/utils/tableslistpresentationmanager.cpp
  client_cpp/utils/tournamentlobbyinfohelper.cpp
  client_cpp/utils/tournamentslistpresentationmanager.cpp
  client_cpp/utils/ttfiltertournaments.cpp
  client_cpp/utils/widgetutils.cpp
  server/external/lum/Net/csslsocket.cpp
  server/external/lum/base/cstringutf8ops.cpp
  client_cpp/forms/login/accountwebdialogs.cpp
  client_cpp/forms/login/cactivateaccountdialog.cpp
  client_cpp/forms/login/clogindialog.cpp
  client_cpp/forms/login/cloginforms.cpp
  client_cpp/forms/login/ilanguagebuttonpanel.cpp
  client_cpp/forms/login/ilanguageselectionpanel.cpp
  client_cpp/forms/login/ilogintfacodedialog.cpp
  client_cpp/forms/login/ilogintfacodepanel.cpp
  client_cpp/forms/login/loginservices.cpp
  localroom/src/croomhandlers.cpp
  localroom/src/croomlobbyservices.cpp
  localroom/src/croomoptions.cpp
)
