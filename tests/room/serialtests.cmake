# Read by CTest after the discovered tests: the long games with bots run alone, so a busy
# machine does not starve the scripted player.
set_tests_properties(
  "Play.ASitAndGoWithBotsRunsToItsFinish"
  "Games/PlayTable.FiftyHandsAgainstBotsReplayStateByState/HoldemNoLimit"
  "Games/PlayTable.FiftyHandsAgainstBotsReplayStateByState/HoldemFixedLimit"
  "Games/PlayTable.FiftyHandsAgainstBotsReplayStateByState/OmahaPotLimit"
  "Games/PlayTable.FiftyHandsAgainstBotsReplayStateByState/OmahaHiLoPotLimit"
  "Games/PlayTable.FiftyHandsAgainstBotsReplayStateByState/OmahaFivePotLimit"
  "Games/PlayTable.FiftyHandsAgainstBotsReplayStateByState/SixPlusNoLimit"
  "TournamentServices.TwoSpinsAreBotFilledListTheirPoolsAndPayTheDrawnOne"
  PROPERTIES RUN_SERIAL TRUE)
