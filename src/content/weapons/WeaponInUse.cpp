/*
 * Keeps the choice of weapon in the stored settings, one integer per weapon, and passes a change
 * on to the scene's weapon display. Stored finds the chosen weapon by scanning the keys, so Use
 * has to leave just one of them at 2.
 */
#include "content/weapons/WeaponInUse.hpp"

#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "ui/SilahSistem.hpp"

namespace content {
namespace {

std::string Key(int i) {
    return game::Anahtarlar::Urun(std::string(game::kSilahAdlari[static_cast<std::size_t>(i)]));
}

}  // namespace

game::TumSilahlar WeaponInUse::Stored() {
    // The first key holding 2 in enum order wins.
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        if (eng::StoredSettings::Instance().GetInt(Key(i)) == 2)
            return static_cast<game::TumSilahlar>(i);
    }
    return game::TumSilahlar::Katana;
}

void WeaponInUse::Use(game::TumSilahlar weapon) {
    eng::StoredSettings& store = eng::StoredSettings::Instance();
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        // Lowers only another weapon that is in use, so owned and unowned ones keep their values.
        // With 2, 0, 1 stored, using the third leaves 1, 0, 2.
        if (i != static_cast<int>(weapon) && store.GetInt(Key(i)) == 2) store.SetInt(Key(i), 1);
    }
    store.SetInt(Key(static_cast<int>(weapon)), 2);
    if (game::SilahSistem* display = Display().get()) display->SilahDegis(weapon);
}

eng::Ref<game::SilahSistem> WeaponInUse::Display() {
    if (const game::GameControl* gc = game::GameControl::gc.get()) {
        if (gc->silahSistem) return gc->silahSistem;
    }
    return eng::FindObjectOfType<game::SilahSistem>();
}

std::string WeaponInUse::Names() {
    std::string names;
    for (std::string_view name : game::kSilahAdlari) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

}  // namespace content
