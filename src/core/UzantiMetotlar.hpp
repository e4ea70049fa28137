#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtx/string_cast.hpp>

#include "platform/input/Key.hpp"
#include "platform/math/Random.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
class Animation;
class AnimationClip;
}  // namespace eng

namespace game {

// Small helpers the game's components share. No state.
class UzantiMetotlar {
public:
    UzantiMetotlar() = delete;

    template <class T>
    static void print(const T& a) {
        Yaz(Metin(a));
    }

    // One log entry: "{a, b, c}\n"; an absent element leaves an empty place.
    template <class T>
    static void ListYazdir(const std::vector<T>& list) {
        std::string yazi = "{";
        for (std::size_t i = 0; i < list.size(); ++i) {
            yazi += Metin(list[i]);
            if (i + 1 < list.size()) yazi += ", ";
        }
        yazi += "}\n";
        Yaz(yazi);
    }

    static void ObjeAc(eng::Ref<eng::SceneObject> obje);
    static void ObjeKapa(eng::Ref<eng::SceneObject> obje);
    // Flips the object's own active flag; the parents' state does not matter.
    static void ObjeDegis(eng::Ref<eng::SceneObject> obje);

    // A uniformly chosen element; the list must not be empty (std::out_of_range when it is,
    // rather than a read past the end).
    template <class T>
    static const T& RastgeleElemanSec(const std::vector<T>& kaynakListesi) {
        if (kaynakListesi.empty()) throw std::out_of_range("RastgeleElemanSec: empty list");
        const int adet = static_cast<int>(kaynakListesi.size());
        return kaynakListesi[static_cast<std::size_t>(eng::Random::Shared().Range(0, adet))];
    }

    // Runs `metot` once in the frame in which `key` goes down.
    static void MetotKontrol(eng::Key key, const std::function<void()>& metot);

    // Clone at a world position, turned `aci` degrees about y, under `parent`.
    static eng::Ref<eng::SceneObject> ObjeUret(const eng::Prefab& obje, eng::Vec3 konum, float aci,
                                               eng::Ref<eng::Transform> parent);
    static eng::Ref<eng::SceneObject> ObjeUret(const eng::Prefab& obje, eng::Vec3 konum);
    static eng::Ref<eng::SceneObject> ObjeUret(const eng::Prefab& obje, eng::Vec3 konum, float aci,
                                               eng::Ref<eng::Transform> parent,
                                               const std::string& isim);

    // Stops whatever plays and plays `clip` from its start.
    static void AnimasyonuKesinBaslat(eng::Ref<eng::Animation> animation, const std::string& clip);
    // A new animation component on `obje`, holding `klip` under its own name, playing it.
    static void AnimasyonEkleveBaslat(eng::Ref<eng::SceneObject> obje,
                                      const std::shared_ptr<eng::AnimationClip>& klip);
    // Rewrites the clip into a local-position move from start to target in `sure` and plays it.
    static void DegiskenAnimasyon(eng::Ref<eng::Animation> anim, const std::string& klipAdi,
                                  float sure, eng::Vec3 baslangicKonum, eng::Vec3 hedefKonum);
    // Rewrites the clip into a growth of the element's horizontal scale and plays it.
    static void BarLoadAnim(eng::Ref<eng::Animation> anim, const std::string& klipAdi, float sure,
                            float artisMiktari);

private:
    static void Yaz(const std::string& yazi);

    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<eng::Ref<T>> : std::true_type {};

    template <class T>
    static std::string Metin(const T& a) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            if constexpr (std::is_pointer_v<T>) {
                if (a == nullptr) return {};
            }
            return std::string(a);
        } else if constexpr (IsOptional<T>::value) {
            return a ? Metin(*a) : std::string();
        } else if constexpr (std::is_pointer_v<T>) {
            return a ? Metin(*a) : std::string();
        } else if constexpr (IsRef<T>::value) {
            return a ? a->name() : std::string();
        } else if constexpr (std::is_same_v<T, bool>) {
            return a ? "True" : "False";
        } else if constexpr (std::is_same_v<T, eng::Vec2> || std::is_same_v<T, eng::Vec3> ||
                             std::is_same_v<T, eng::Vec4> || std::is_same_v<T, eng::Quat>) {
            return glm::to_string(a);
        } else {
            std::ostringstream out;
            out << a;
            return out.str();
        }
    }
};

}  // namespace game
