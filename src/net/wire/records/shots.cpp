/*
 * Turns a skill shot into one line of text, with the skill shown by name through the enum
 * description that is set up first.
 */
#include "net/wire/records/shots.h"

#include <fmt/format.h>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace ZUVI {

// An enumerator left out of this list prints as "?" below.
BOOST_DESCRIBE_ENUM(SkillKind, SKILL_UNKNOW, SKILL_KIND_LAZER, SKILL_KIND_SOUND_WAVE, SKILL_KIND_BOMB,
                    SKILL_KIND_TORPEDO, SKILL_KIND_LIGHTNING_CHAIN, GUN_SKILL_MEDUSA, GUN_SKILL_CENTAUR,
                    GUN_SKILL_POSEIDON, GUN_SKILL_MERMAID, GUN_SKILL_CERBERUS, GUN_SKILL_LIGHTNING, GUN_SKILL_DRAGON)

std::string ToString(const CMD_C_Skill_UserFire& shot) {
  // The position, `posX` and `posY`, is left out of the text.
  return fmt::format("chair_id : {0} bullet_id : {1} skillKind : {2} bullet_mulriple : {3} angle : {4}", shot.chair_id,
                     shot.bullet_id, boost::describe::enum_to_string(shot.skillKind, "?"), shot.bullet_mulriple,
                     shot.angle);
}

}  // namespace ZUVI
