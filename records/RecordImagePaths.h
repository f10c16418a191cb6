#pragma once
// The built-in images that records fall back to when a server gives no image
// name of their own. The record setters and their callers compare against them.

namespace RecordImagePaths {
constexpr char kDefaultHead[] = "Resources/images/FriendDetail/defaultHead.png";
constexpr char kServerPortrait[] = "Resources/images/FriendDetail/ic_portrait_server_90.png";
constexpr char kCustomerService[] = "Resources/images/CommonCtrls/zmim_customer.png";
constexpr char kRoomHead[] = "Resources/images/CommonCtrls/zmim_muchead_max.png";
} // namespace RecordImagePaths
