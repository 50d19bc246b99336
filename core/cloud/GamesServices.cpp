/*
 * Maps a cloud status to fixed text, which the save and restore code puts in its log lines.
 */
#include "core/cloud/GamesServices.h"

namespace cloud {

const char* StatusName(Status status) {
  switch (status) {
    case Status::Success:
      return "Success";
    case Status::NetworkError:
      return "NetworkError";
    case Status::InternalError:
      return "InternalError";
    case Status::NotSignedIn:
      return "NotSignedIn";
    case Status::BadInput:
      return "BadInput";
  }
  // Reached only by a number outside the enum, which a cast can produce.
  return "InternalError";
}

}  // namespace cloud
