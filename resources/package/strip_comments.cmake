# Run by CPack before it packs: the programs lose their .comment section (the compilers'
# version strings), which Debian's checker counts as an unneeded section.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${programs})
  execute_process(COMMAND objcopy --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
