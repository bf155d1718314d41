# One compile policy for every target of the project.
add_library(cv_common_cfg INTERFACE)
target_compile_features(cv_common_cfg INTERFACE cxx_std_20)
target_include_directories(cv_common_cfg INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(cv_common_cfg INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
target_compile_definitions(cv_common_cfg INTERFACE
  QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING QT_DISABLE_DEPRECATED_BEFORE=0x060400
  CV_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} CV_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  CV_VERSION_PATCH=${PROJECT_VERSION_PATCH})
if(CV_CI)
  target_compile_options(cv_common_cfg INTERFACE -Werror)
  target_compile_definitions(cv_common_cfg INTERFACE QT_FORCE_ASSERTS _GLIBCXX_ASSERTIONS)
endif()

# Points between columns are bit counts in the innermost loops; without the instruction the
# compiler falls back to a slow bit trick.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-mpopcnt CV_HAS_POPCNT)
if(CV_HAS_POPCNT)
  target_compile_options(cv_common_cfg INTERFACE -mpopcnt)
endif()
