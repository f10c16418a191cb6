#include "records/ServerMessageData.h"

ServerMessageData::ServerMessageData() = default;
ServerMessageData::ServerMessageData(const ServerMessageData &other) = default;
ServerMessageData &ServerMessageData::operator=(const ServerMessageData &other) = default;
ServerMessageData::~ServerMessageData() = default;
