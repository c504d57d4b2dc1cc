# Applies ORVIK_SANITIZE (a comma-separated list) to every target of the project.
if(ORVIK_SANITIZE)
  add_compile_options(-fsanitize=${ORVIK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ORVIK_SANITIZE})
endif()
