# Read by CTest after the discovered tests: the data model playing at the local room runs
# alone, so a busy machine does not starve it.
set_tests_properties(
  "TablePlay.ListsSubscribesSitsDownAndPlaysHands"
  "TablePlay.WaitListAndReservationLeadToASeat"
  "TablePlay.RegistersForASitAndGoFromTheList"
  "TablePlay.StartedSitAndGoConnectsItsServer"
  "TablePlay.FollowsASitAndGoToItsEnd"
  "TablePlay.ChatInTheLobbyAndAtATable"
  "TablePlay.SurvivesTheRoomKilledAndRestartedMidHand"
  PROPERTIES RUN_SERIAL TRUE)
