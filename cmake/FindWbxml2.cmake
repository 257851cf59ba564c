# Finds Debian's libwbxml2 and provides Wbxml2::Wbxml2. Its pkg-config file
# names a relative library folder, so look for the files themselves.
find_path(Wbxml2_INCLUDE_DIR NAMES wbxml/wbxml.h PATH_SUFFIXES libwbxml-1.0)
find_library(Wbxml2_LIBRARY NAMES wbxml2)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Wbxml2 REQUIRED_VARS Wbxml2_LIBRARY Wbxml2_INCLUDE_DIR)

if(Wbxml2_FOUND AND NOT TARGET Wbxml2::Wbxml2)
    add_library(Wbxml2::Wbxml2 UNKNOWN IMPORTED)
    set_target_properties(Wbxml2::Wbxml2 PROPERTIES
        IMPORTED_LOCATION "${Wbxml2_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${Wbxml2_INCLUDE_DIR}")
endif()
mark_as_advanced(Wbxml2_INCLUDE_DIR Wbxml2_LIBRARY)
