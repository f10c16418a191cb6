#pragma once
// The content of a plain file message: file id, name and size. Its text and
// its reader and writer are those of the file content, so it is that record.

#include "msgcodec/MessageFileData.h"

using MessageAttachmentData = MessageFileData;
