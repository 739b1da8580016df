# Makes a build's Resources folder: a folder of the build's own, holding a link to each entry of the source
# tree's Resources folder beside the Baked folder that the build writes. (Older builds linked the whole
# folder to the source tree; that link goes, so that nothing the build writes can land in the source tree.)
#
#   cmake -DSOURCE=<source tree>/Resources -DTARGET=<build>/Resources -P link-resources.cmake
if(NOT SOURCE OR NOT TARGET)
  message(FATAL_ERROR "link-resources.cmake needs -DSOURCE=... and -DTARGET=...")
endif()
if(IS_SYMLINK "${TARGET}")
  file(REMOVE "${TARGET}")
endif()
file(MAKE_DIRECTORY "${TARGET}")

file(GLOB entries RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(entry IN LISTS entries)
  if(entry STREQUAL "Baked")
    continue()  # the build's own; a folder of that name in the source tree is never used
  endif()
  set(link "${TARGET}/${entry}")
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" points_to)
    if(points_to STREQUAL "${SOURCE}/${entry}")
      continue()
    endif()
    file(REMOVE "${link}")
  elseif(EXISTS "${link}")
    continue()  # something of the build's own; left alone
  endif()
  file(CREATE_LINK "${SOURCE}/${entry}" "${link}" SYMBOLIC)
endforeach()

# Links to entries the source tree no longer has.
file(GLOB built LIST_DIRECTORIES true "${TARGET}/*")
foreach(link IN LISTS built)
  if(IS_SYMLINK "${link}" AND NOT EXISTS "${link}")
    file(REMOVE "${link}")
  endif()
endforeach()
