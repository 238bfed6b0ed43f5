file(GLOB_RECURSE formatted CONFIGURE_DEPENDS src/*.h src/*.cpp tests/*.h tests/*.cpp tools/*.h tools/*.cpp)
add_custom_target(format COMMAND clang-format -i ${formatted} COMMENT "Formatting")
add_custom_target(format-check COMMAND clang-format --dry-run --Werror ${formatted} COMMENT "Checking the format")

add_custom_target(qmllint)
add_dependencies(qmllint quillmere_lib_qmllint)
