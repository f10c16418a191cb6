// The notice record is a plain value; its copying is the compiler's.
#include "records/NoticeData.h"
