#include "enemies/encounter_hints.h"

#include <iterator>
#include <string>

#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"

namespace {

struct AffixSentence {
  const char* tag;
  const char* sentence;
};

// One sentence per affix tag; a "+" tag shares its plain tag's sentence.
// clang-format off
constexpr AffixSentence kAffixSentences[] = {
    {"<CHAMPION> ", "CHAMPION enemies are powerful and will enrage often."},
    {"<CHAMPION+> ", "CHAMPION enemies are powerful and will enrage often."},
    {"<FAST> ", "FAST enemies are swift and can dodge stuns."},
    {"<FAST+> ", "FAST enemies are swift and can dodge stuns."},
    {"<DESECRATOR> ", "DESECRATOR enemies will bleed you frequently."},
    {"<DESECRATOR+> ", "DESECRATOR enemies will bleed you frequently."},
    {"<SHIELDING> ", "SHIELDING enemies will guard much more often."},
    {"<SHIELDING+> ", "SHIELDING enemies will guard much more often."},
    {"<INSIDIOUS> ", "INSIDIOUS enemies grow stronger every turn."},
    {"<INSIDIOUS+> ", "INSIDIOUS enemies grow stronger every turn."},
    {"<HEALTHY> ", "HEALTHY enemies have much more health than usual."},
    {"<HEALTHY+> ", "HEALTHY enemies have much more health than usual."},
    {"<VICIOUS> ", "VICIOUS enemies have extremely high attack power."},
    {"<VICIOUS+> ", "VICIOUS enemies have extremely high attack power."},
    {"<MOLTEN> ", "MOLTEN enemies will deal continuous fire damage to you."},
    {"<MOLTEN+> ", "MOLTEN enemies will deal continuous fire damage to you."},
    {"<VAMPIRIC> ", "VAMPIRIC enemies will heal continuously."},
    {"<VAMPIRIC+> ", "VAMPIRIC enemies will heal continuously."},
    {"<SAPPER> ", "SAPPER enemies will continuously drain your MP."},
    {"<SAPPER+> ", "SAPPER enemies will continuously drain your MP."},
    {"<SHROUDED> ", "SHROUDED enemies will hide their HP from you."},
    {"<SHROUDED+> ", "SHROUDED enemies will hide their HP from you."},
    {"<IMMUNE> ", "IMMUNE enemies are impervious to Ultimates."},
    {"<IMPOSING> ", "IMPOSING enemies cause your heals to diminish."},
    {"<WRANGLER> ", "WRANGLER enemies will ENSNARE you more often."},
    {"<CURSING> ", "CURSING enemies will CURSE you more often."},
    {"<OBSTINATE> ", "OBSTINATE enemies will heal while guarding."},
    {"<NOXIOUS> ", "NOXIOUS enemies will poison you often when 'Close'."},
    {"<RESILIENT> ", "RESILIENT enemies will heal when you heal yourself."},
    {"<SMITER> ", "SMITER enemies will drain your MP/RAGE/ULT often."},
    {"<PUNISHER> ", "PUNISHER enemies will WOUND you if your HP is low."},
    {"<UNSTABLE> ", "UNSTABLE enemies will bleed both you and themselves."},
    {"<IRONCLAD> ", "IRONCLAD enemies will take 50% reduced damage."},
    {"<NIMBLE> ", "NIMBLE enemies will dodge some specific attacks."},
    {"<RESISTANT> ", "RESISTANT enemies are immune to all status effects."},
    {"<SILENCER> ", "SILENCER enemies will break mantras and barriers."},
    {"<FOCUSED> ", "FOCUSED enemies have vastly increased accuracy."},
    {"<NUMBING> ", "NUMBING enemies will hide your health values."},
    {"<BARBED> ", "BARBED enemies will hurt you heavily if you ULT."},
    {"<GIGANTIC> ", "GIGANTIC enemies will deal heavy damage often."},
    {"<CRIPPLING> ", "CRIPPLING enemies can cripple you when you move."},
    {"<VENGEFUL> ", "VENGEFUL enemies deal heavy damage to you upon death."},
    {"<AFFLUENT> ", "AFFLUENT enemies yield double gold/exp rewards."},
    {"<ALPHA> ", "ALPHA enemies are accompanied by a powerful minion."},
    {"<BLINDING> ", "BLINDING enemies will obscure your moves."},
    {"<BLOODRUSH> ", "BLOODRUSH enemies' bleed will deal triple damage."},
    {"<CAUSTIC> ", "CAUSTIC enemies start players with 50% Max HP."},
    {"<DANGEROUS> ", "DANGEROUS enemies will wound players up close."},
    {"<DEMONIC> ", "DEMONIC enemies deal more damage, but are melting."},
    {"<PUNISHING> ", "PUNISHING enemies deal more damage when your HP is low."},
    {"<MASOCHIST> ", "MASOCHIST enemies gain 1% ATK when they take damage."},
    {"<MIRRORING> ", "MIRRORING enemies gain 5% of your ATK every turn."},
    {"<OPPORTUNE> ", "OPPORTUNE enemies deal more damage when you're bleeding."},
    {"<RANGED> ", "RANGED enemies will expose you if you're 'Far' away."},
};
// clang-format on
static_assert(std::size(kAffixSentences) == kAffixTagCount);

struct TitleSentence {
  const double* flag;
  const char* sentence;
};

// Tested in this order; the first title flag that is set speaks.
const TitleSentence kTitleSentences[] = {
    {&chargelotEnemy, "CHARGELOT enemies deal ADDITIONAL damage when charging."},
    {&manathreshEnemy, "MANATHRESH enemies will THRESH your MP and deal damage."},
    {&doomcasterEnemy, "DOOMCASTER enemies will DOOM your HP often, halving it."},
    {&thornguardEnemy, "THORNGUARD enemies will activate their THORNED ARMOR."},
};
static_assert(std::size(kTitleSentences) == 4);

}  // namespace

std::string_view affixSentence(std::string_view tag) {
  for (const AffixSentence& row : kAffixSentences) {
    if (tag == row.tag) return row.sentence;
  }
  return {};
}

void rollHintTip() {
  affixDescription = hintTipForRoll(uniformInt(diceEngine, 1, kHintTipCount));
}

void describeAffix() {
  if (extraScalingOff == 1) {
    for (const TitleSentence& row : kTitleSentences) {
      if (*row.flag != 1) continue;
      affixDescription = row.sentence;
      return;
    }
    return;
  }
  if (extraScalingOff != 0) return;
  const std::string_view sentence = affixSentence(enemyAffix1);
  if (!sentence.empty()) affixDescription = sentence;
}

void chooseEncounterHint() {
  if (enemyAffix1.empty()) {
    rollHintTip();
  } else if (playerLevel >= 20) {
    describeAffix();
  } else if (playerLevel >= 10) {
    // Mid levels see a tip now and then even when the enemy has an affix.
    if (uniformInt(diceEngine, 1, 3) == 2) {
      rollHintTip();
    } else {
      describeAffix();
    }
  } else {
    describeAffix();
  }
}
