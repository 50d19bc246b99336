#pragma once

#include <memory>
#include <string>
#include <utility>

#include "board/CreaturesDB.h"

namespace testsupport {

// Makes `creatures` the creature database the game loads, in place of the shipped bundle.
inline void UseCreaturesDB(std::shared_ptr<CreaturesDB> creatures) {
  CreaturesDB::Reset();
  CreaturesDB::Source source;
  source.LoadDB = [creatures = std::move(creatures)](const std::string&) { return creatures; };
  CreaturesDB::SetSource(std::move(source));
}

}  // namespace testsupport
