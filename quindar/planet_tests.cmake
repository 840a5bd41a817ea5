# Tests of the planet panel and of planet editing, included from the viewer's
# CMakeLists.txt after the map tests (whose support library they use).
if(COMPANION_BUILD_TESTS)
  add_executable(quindar_planet_tests
    tests/planet_panel_test.cpp
    tests/planet_form_test.cpp
    tests/planet_edit_flow_test.cpp
    tests/planet_save_test.cpp
  )
  target_link_libraries(quindar_planet_tests PRIVATE quindar_test_support kit_testing GTest::gtest_main)
  target_compile_definitions(quindar_planet_tests PRIVATE
    QUINDAR_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/golden")
  gtest_discover_tests(quindar_planet_tests)

  add_test(NAME quindar_planet_edit_window_e2e
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/planet_edit_window_e2e.sh
            $<TARGET_FILE:quindar> $<TARGET_FILE:quindar_script_tool> ${CMAKE_SOURCE_DIR})
endif()

# The viewer and the real capture converter in one folder.
if(COMPANION_BUILD_TESTS AND TARGET harvex)
  add_executable(quindar_planet_save_tests tests/planet_save_concurrent_test.cpp)
  target_link_libraries(quindar_planet_save_tests PRIVATE quindar_test_support GTest::gtest_main)
  target_compile_definitions(quindar_planet_save_tests PRIVATE
    QUINDAR_SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
    QUINDAR_HARVEX="$<TARGET_FILE:harvex>")
  add_dependencies(quindar_planet_save_tests harvex)
  gtest_discover_tests(quindar_planet_save_tests)
endif()
