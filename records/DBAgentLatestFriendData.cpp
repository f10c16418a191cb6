// The agent latest-contact record is a plain value; its copying is the compiler's.
#include "records/DBAgentLatestFriendData.h"
