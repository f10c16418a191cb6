#include "records/LocalFileData.h"
