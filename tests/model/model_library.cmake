# tavrix_model: the model, the step decoding and the driver, linked with the plugin's code and
# the stand-in. Included by tests/model and by fuzz/; defined once per build.
if(NOT TARGET tavrix_model)
  add_library(tavrix_model STATIC
    ${CMAKE_CURRENT_LIST_DIR}/step_values.cpp
    ${CMAKE_CURRENT_LIST_DIR}/step.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steam_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sequence_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seed_sequences.cpp)
  target_link_libraries(tavrix_model PUBLIC tavrix_core tavrix_loader steam_api)
endif()
