# The project's own code builds with these warnings on, kept at zero; NUMORA_WERROR (set by
# CI) makes any of them an error. They come with the interface target numora_warnings, which
# numora_link_warnings links to every target the project builds. Qt's headers come in as system
# headers, and the code moc generates is built without warnings: it is not ours to mend.
option(NUMORA_WERROR "Treat compiler warnings as errors" OFF)
add_library(numora_warnings INTERFACE)
add_library(Numora::warnings ALIAS numora_warnings)
if(MSVC)
  target_compile_options(numora_warnings INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:/W4 /permissive- $<$<BOOL:${NUMORA_WERROR}>:/WX>>)
else()
  target_compile_options(numora_warnings INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                              -Woverloaded-virtual $<$<BOOL:${NUMORA_WERROR}>:-Werror>>)
endif()

# Links numora_warnings to every target that compiles code in `dir` and below (the project's
# folders only, not GoogleTest's sources that the Windows build adds), and turns warnings off
# for their moc output.
function(numora_link_warnings dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    target_link_libraries(${target} PRIVATE numora_warnings)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "$<IF:$<CXX_COMPILER_ID:MSVC>,/w,-w>")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subdir}" NORMALIZE ours)
    if(ours)
      numora_link_warnings("${subdir}")
    endif()
  endforeach()
endfunction()
