/*
 * Defines copying and destruction, member by member, for a record of three texts; no JSON is
 * handled here.
 */
#include "msgcodec/MessageTripleTextData.h"

MessageTripleTextData::MessageTripleTextData() = default;
MessageTripleTextData::MessageTripleTextData(const MessageTripleTextData &other) = default;
MessageTripleTextData &MessageTripleTextData::operator=(const MessageTripleTextData &other) = default;
MessageTripleTextData::~MessageTripleTextData() = default;
