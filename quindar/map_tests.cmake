# Tests of the screen layout, the galaxy map and the command loops, included
# from the viewer's CMakeLists.txt.
if(COMPANION_BUILD_TESTS)
  add_library(quindar_test_support STATIC
    tests/fixture_data.cpp
    tests/viewer_run.cpp
    tests/screen_check.cpp
    tests/planet_record_check.cpp
    tests/viewer_rig.cpp
  )
  target_include_directories(quindar_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(quindar_test_support PUBLIC quindar_core GTest::gtest)

  add_executable(quindar_map_tests
    tests/map_window_test.cpp
    tests/layout_test.cpp
    tests/map_colours_test.cpp
    tests/status_screen_test.cpp
    tests/empire_list_test.cpp
    tests/fleet_panel_test.cpp
    tests/cursor_readout_test.cpp
    tests/zoom_view_test.cpp
    tests/vectors_test.cpp
    tests/who_is_test.cpp
    tests/about_screen_test.cpp
    tests/keys_test.cpp
    tests/contacts_test.cpp
    tests/reload_test.cpp
    tests/tour_test.cpp
  )
  target_link_libraries(quindar_map_tests PRIVATE quindar_test_support kit_testing GTest::gtest_main)
  target_compile_definitions(quindar_map_tests PRIVATE
    QUINDAR_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/golden")
  gtest_discover_tests(quindar_map_tests)

  # The sample captures converted by the real converters, when they are built.
  if(TARGET lattor AND TARGET harvex)
    add_executable(quindar_sample_tests tests/sample_data_test.cpp)
    target_link_libraries(quindar_sample_tests PRIVATE quindar_test_support kit_testing GTest::gtest_main)
    target_compile_definitions(quindar_sample_tests PRIVATE
      QUINDAR_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/golden"
      QUINDAR_SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
      QUINDAR_LATTOR="$<TARGET_FILE:lattor>"
      QUINDAR_HARVEX="$<TARGET_FILE:harvex>")
    add_dependencies(quindar_sample_tests lattor harvex)
    gtest_discover_tests(quindar_sample_tests)

    # 20,000 random events on the demo data.
    add_executable(quindar_monkey_test tests/monkey_test.cpp)
    target_link_libraries(quindar_monkey_test PRIVATE quindar_test_support GTest::gtest_main)
    target_compile_definitions(quindar_monkey_test PRIVATE
      QUINDAR_SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
      QUINDAR_LATTOR="$<TARGET_FILE:lattor>"
      QUINDAR_HARVEX="$<TARGET_FILE:harvex>")
    add_dependencies(quindar_monkey_test lattor harvex)
    gtest_discover_tests(quindar_monkey_test)
  endif()

  # Renders a script headless into PNGs, and writes the test database; used
  # by the window test below.
  add_executable(quindar_script_tool tests/script_tool.cpp)
  target_link_libraries(quindar_script_tool PRIVATE quindar_test_support)

  add_test(NAME quindar_window_e2e
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/window_e2e.sh
            $<TARGET_FILE:quindar> $<TARGET_FILE:quindar_script_tool> ${CMAKE_SOURCE_DIR})

  add_test(NAME quindar_snapshot_e2e
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/snapshot_e2e.sh
            $<TARGET_FILE:quindar> $<TARGET_FILE:quindar_script_tool>)
endif()

if(COMPANION_BUILD_TESTS)
  add_test(NAME quindar_tour_e2e
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/tour_e2e.sh
            $<TARGET_FILE:quindar> $<TARGET_FILE:quindar_script_tool>)
endif()

if(COMPANION_BUILD_TESTS)
  add_test(NAME quindar_folders_e2e
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/folders_e2e.sh
            $<TARGET_FILE:quindar> $<TARGET_FILE:quindar_script_tool>)
endif()
