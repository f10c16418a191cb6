// The chat-summary record is a plain value; its copying is the compiler's.
#include "records/ChatSummaryData.h"
