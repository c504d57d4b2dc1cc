# From dpkg's buildflags.mk and architecture.mk, with a few added lines
dpkg_buildflags_export_envvar = \
  $(if $(filter command line environment,$(origin $(1))),\
    export $(1) := $(shell dpkg-buildflags --get $(1)))

ifeq ($(DEB_BUILD_OPTIONS),)
CFLAGS ?= -O2 -g   # a comment
else
override CFLAGS += -O0
endif

%.o: %.c
	$(CC) $(CFLAGS) -c -o $@ $< && echo "built ${CC} $$HOME" 'done'
