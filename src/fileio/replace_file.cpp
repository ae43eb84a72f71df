#include "fileio/replace_file.h"

namespace zs {

std::string_view WriteFailureReason(WriteFailure failure) {
    switch (failure) {
    case WriteFailure::ReadOnly:
        return "the folder cannot be written to (it is read-only or protected)";
    case WriteFailure::DiskFull:
        return "the disk is full";
    case WriteFailure::Locked:
        return "the file is in use by another program";
    case WriteFailure::Unreadable:
        return "the file there cannot be read, so it was left as it is";
    case WriteFailure::Other:
        return "the file could not be written";
    case WriteFailure::None:
        break;
    }
    return {};
}

}  // namespace zs
