// ORVIK_POISON and ORVIK_UNPOISON: the pools mark the bytes no block holds, so that the address
// sanitizer reports any use of them; without the sanitizer they do nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ORVIK_POOL_POISONED 1
#define ORVIK_POISON(Address, Size) ASAN_POISON_MEMORY_REGION(Address, Size)
#define ORVIK_UNPOISON(Address, Size) ASAN_UNPOISON_MEMORY_REGION(Address, Size)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ORVIK_POOL_POISONED 1
#define ORVIK_POISON(Address, Size) ASAN_POISON_MEMORY_REGION(Address, Size)
#define ORVIK_UNPOISON(Address, Size) ASAN_UNPOISON_MEMORY_REGION(Address, Size)
#endif
#endif
#ifndef ORVIK_POISON
#define ORVIK_POOL_POISONED 0
#define ORVIK_POISON(Address, Size) ((void)(Address), (void)(Size))
#define ORVIK_UNPOISON(Address, Size) ((void)(Address), (void)(Size))
#endif
