// Built with core's own compile settings and one Qt header core must not see
// (MQ_PROBE_HEADER): the build stops at the include, or core's settings let a
// Qt module other than Qt Core in.
#include MQ_PROBE_HEADER

int probe() { return 0; }
