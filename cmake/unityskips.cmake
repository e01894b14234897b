# Library sources left out of the batched compilation (kav_add_layer, the local room's libraries):
# their file-local names (helpers in anonymous namespaces, field lists, type aliases) clash with a
# neighbour's in the same batch. Paths relative to the source root. A new file that clashes goes
# here too. The forms files stay out until client_cpp/forms/table/ctablewindowsui.cpp includes what
# it uses (it compiles only after its batch neighbours' headers).
set(KAV_UNITY_SKIPS
  client_cpp/forms/tournamentlobby/itableslistpanelbase.cpp
  client_cpp/forms/tournamentlobby/itournamentcommoninfopanel.cpp
  client_cpp/forms/login/accountwebdialogs.cpp
  client_cpp/forms/login/cactivateaccountdialog.cpp
  client_cpp/forms/login/clogindialog.cpp
  client_cpp/forms/login/cloginforms.cpp
  client_cpp/forms/login/ilanguagebuttonpanel.cpp
  client_cpp/forms/login/ilanguageselectionpanel.cpp
  client_cpp/forms/login/ilogintfacodedialog.cpp
  client_cpp/forms/login/ilogintfacodepanel.cpp
  client_cpp/forms/login/loginservices.cpp
  client_cpp/gui/table/cgamedatahelper.cpp
  client_cpp/gui/table/cgamedatahelperbase.cpp
  client_cpp/gui/table/private/handevaluation.cpp
  client_cpp/utils/tableslistpresentationmanager.cpp
  client_cpp/utils/tournamentslistpresentationmanager.cpp
)
