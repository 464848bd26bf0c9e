# The quick run leaves out the tenth and thirtieth seasons (twenty seconds): the second plays
# the same rounds.
korvanel_benchmark(season ${CMAKE_CURRENT_LIST_DIR}/season.cpp DEPS kv_game
  QUICK_ARGS "--benchmark_filter=BM_WholeSeason|BM_LaterSeason/2/")
target_compile_definitions(season PRIVATE KORVANEL_SAMPLE_TEAMS="${CMAKE_BINARY_DIR}/app/teams")
add_dependencies(season sampledb)
