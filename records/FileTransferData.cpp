#include "records/FileTransferData.h"

#include "env/ServerUrls.h"

FileTransferData::FileTransferData() = default;
FileTransferData::FileTransferData(const FileTransferData &other) = default;
FileTransferData &FileTransferData::operator=(const FileTransferData &other) = default;
FileTransferData::~FileTransferData() = default;

void FileTransferData::setKind(const int &kind)
{
    nKind = kind;
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 9:
    case 13:
        strServiceUrl = ServerUrls::getUrlImUploadFile();
        break;
    case 4:
    case 5:
    case 6:
    case 14:
        strServiceUrl = ServerUrls::getUrlImDownloadObject();
        break;
    case 10:
        strServiceUrl = ServerUrls::getUrlCloudGetDownloadUrl();
        break;
    default:
        break;
    }
}
