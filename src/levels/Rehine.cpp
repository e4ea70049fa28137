/*
 * Drives a hostage from waiting to seated. Start dresses it in a random colour set and switches
 * the component off, so per-frame movement waits for KosmaBasla. That call starts the run and a
 * timed chain: KosmaSirasi waits, Zipla begins the jump, and OturmaSirasi waits again before the
 * sitting animation. Update does the moving, choosing run or jump from the ilkHareket and zipla
 * flags that those steps set.
 */
#include "levels/Rehine.hpp"

#include "core/GameControl.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "levels/FinishBina.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/time/Time.hpp"

namespace game {

void Rehine::Start() {
    if (eng::SceneObject* c = canvas.get()) c->SetActive(true);
    GameControl* gc = GameControl::gc.get();
    if (gc && !gc->rehineRenkSetleri.empty()) {
        const int adet = static_cast<int>(gc->rehineRenkSetleri.size());
        renkSeti =
            gc->rehineRenkSetleri[static_cast<std::size_t>(eng::Random::Shared().Range(0, adet))];
        for (eng::MeshRenderer* r : {giysiMat1.get(), giysiMat2.get(), giysiMat3.get()}) {
            if (r) r->SetSharedMaterial(renkSeti.giysiMat);
        }
        if (eng::MeshRenderer* r = sacMat.get()) r->SetSharedMaterial(renkSeti.sacMat);
    } else {
        eng::Log::Warning("Rehine: colour set skipped for '" + name() +
                          "': the game controller has no colour sets");
    }
    SetEnabled(false);
}

void Rehine::Kazandi() {
    Parametre("Win");
    Ses::Cal(ses::kRehineSevinc, 0.8f, 0.12f);
    if (eng::SceneObject* c = canvas.get()) c->SetActive(false);
}

void Rehine::KosmaBasla() {
    SetEnabled(true);
    if (FinishBina* fb = FinishBina::fb.get()) {
        if (eng::Transform* baslangic = fb->rehineBaslangicSoketi.get()) {
            transform()->SetPosition(baslangic->position());
        }
        // Without a FinishBina, hedef keeps its former value, while the animation and the timed
        // chain still go ahead.
        hedef = fb->iskeleSonuSoketi;
    }
    ilkHareket = true;
    Parametre("Kos");
    StartSequence(KosmaSirasi());
}

eng::Sequence Rehine::KosmaSirasi() {
    co_await eng::WaitSeconds{zamanAraliklari.x};
    Zipla();
}

void Rehine::Zipla() {
    // The run flag must drop as the jump flag rises, or Update would pull the hostage towards
    // hedef and then place it on the arc in the same frame.
    ilkHareket = false;
    zipla = true;
    baslaZaman = eng::Time::time();
    hedef2 = FinishBina::SoketAl();
    Parametre("Zipla");
    StartSequence(OturmaSirasi());
}

eng::Sequence Rehine::OturmaSirasi() {
    co_await eng::WaitSeconds{zamanAraliklari.y};
    Parametre("Oturma");
}

void Rehine::Update() {
    eng::Transform& t = object().transformRef();
    if (ilkHareket) {
        if (eng::Transform* h = hedef.get()) {
            t.SetPosition(
                eng::math::MoveTowards(t.position(), h->position(), eng::Time::deltaTime() * hiz));
            t.LookAt(h->position());
        }
    }
    if (zipla) {
        eng::Transform* h = hedef.get();
        eng::Transform* h2 = hedef2.get();
        if (!h || !h2) return;
        const eng::Vec3 a = h->position();
        const eng::Vec3 b = h2->position();
        // Lowering the centre by 0.5 makes the arc bulge upwards. From (0,0,0) to (4,0,0) the
        // centre is (2,-0.5,0), both radii are about 2.06 long, and the halfway point is near y =
        // 1.56.
        const eng::Vec3 merkez = (a + b) * 0.5f - eng::Vec3(0.0f, 0.5f, 0.0f);
        t.SetPosition(merkez +
                      eng::math::Slerp(a - merkez, b - merkez, eng::Time::time() - baslaZaman));
        const eng::Vec3 konum = t.position();
        const eng::Vec3 bakis(a.x - konum.x, 0.0f, a.z - konum.z);
        t.SetRotation(eng::math::Lerp(t.rotation(), eng::math::LookRotation(bakis),
                                      eng::Time::deltaTime() * 2.0f));
    }
}

void Rehine::Parametre(const char* ad) {
    if (eng::Animator* a = anim.get()) a->SetBool(ad, true);
}

}  // namespace game
