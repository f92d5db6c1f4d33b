// Works out on the client what a skill does, and hands the results to the caster's buffer.
#pragma once

namespace halcyra {

// Every effect of the skill's level. Online it reaches only what the client has made itself.
void ResolveSkillHit(int casterOID, int skillNum);
// The skill's damage alone, for a clip's "RunHit" event.
void ResolvePlainHit(int casterOID, int skillNum);
// Asks the server for the results, for a clip of the local player that times its own hit.
void SendClipHitCheck(int casterOID, int skillNum);

}  // namespace halcyra
