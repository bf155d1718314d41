# Every user runs what root installs. The installed files carry permissions of their own, but the
# folders the installation makes take root's umask, which may close them to everyone else (027, 077):
# every folder below the prefix that leads to an installed file is opened to all, as /usr/local's own
# folders are. So for every component installed, the form designer's plugin alone among them.
if(UNIX)
  install(CODE [[
    set(cv_cartelle)
    # The list names each file where it stands once installed, without DESTDIR.
    foreach(cv_installato IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      cmake_path(GET cv_installato PARENT_PATH cv_cartella)
      while(NOT cv_cartella STREQUAL CMAKE_INSTALL_PREFIX)
        cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${cv_cartella}" NORMALIZE cv_sotto)
        if(NOT cv_sotto)
          break()
        endif()
        list(APPEND cv_cartelle "$ENV{DESTDIR}${cv_cartella}")
        cmake_path(GET cv_cartella PARENT_PATH cv_cartella)
      endwhile()
    endforeach()
    list(REMOVE_DUPLICATES cv_cartelle)
    if(cv_cartelle)
      file(CHMOD ${cv_cartelle} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  ]] ALL_COMPONENTS)
endif()
