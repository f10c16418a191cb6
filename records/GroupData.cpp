// The group records are plain values; their copying is the compiler's.
#include "records/GroupData.h"
