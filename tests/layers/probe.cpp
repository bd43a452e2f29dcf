// A source planted in a layer: it includes the header QUINTABBLE_PROBE_HEADER names and is
// compiled with the include directories of one of the layers' libraries.
#include QUINTABBLE_PROBE_HEADER
