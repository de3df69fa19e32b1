# tavrix_model: the model, the step decoding and the driver, linked with the plugin's code and
# the stand-in. Included by tests/model and by fuzz/; defined once per build.
# tavrix_model_sdk158: the same against the newer stand-in (tests/model only).
if(NOT TARGET tavrix_model)
  set(TAVRIX_MODEL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/step_values.cpp
    ${CMAKE_CURRENT_LIST_DIR}/step.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steam_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steam_model_apps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steam_model_cloud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model_stats.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model_leaderboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model_overlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model_apps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model_cloud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sequence_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seed_sequences.cpp)
  add_library(tavrix_model STATIC ${TAVRIX_MODEL_SOURCES})
  target_link_libraries(tavrix_model PUBLIC tavrix_core tavrix_loader steam_api)
  add_library(tavrix_model_sdk158 STATIC EXCLUDE_FROM_ALL ${TAVRIX_MODEL_SOURCES})
  target_link_libraries(tavrix_model_sdk158 PUBLIC tavrix_core tavrix_loader steam_api_sdk158)
endif()
