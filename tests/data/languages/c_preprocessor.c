#include <stdio.h> /* the standard streams */
#define SQUARE(x) \
  ((x) * (x)) // continued
#if DEBUG
int trace = 1;
#endif
