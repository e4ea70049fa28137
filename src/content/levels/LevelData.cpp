/*
 * Turns the JSON level files into plain structs and refuses anything the game could not build or
 * play. LoadLevelData reads the main file and calls LoadBuilding for each building it names; that
 * in turn uses the small readers for parts, gangs and the finish. Each reader first limits the
 * allowed keys, then checks values, and reports a fault through Fail on the node concerned, so the
 * message points at the field. Fail must not return, since the code after it uses the value just
 * checked. CheckAllData runs the same loaders but gathers the errors.
 */
#include "content/levels/LevelData.hpp"

#include <algorithm>
#include <set>
#include <string_view>

#include "content/levels/LevelPalette.hpp"
#include "platform/ads/AdConfig.hpp"
#include "platform/data/DataError.hpp"
#include "platform/data/DataFiles.hpp"
#include "platform/data/DataNode.hpp"

namespace content {
namespace {

using eng::DataNode;

// Bound on every coordinate and size, and on the skyline ranges. The message in Point spells the
// number out and has to change with it.
constexpr float kWorldLimit = 1000.0f;
// Levels 2 to 4 name templates 9, 3 and 0, 14 and 1 directly.
constexpr int kFixedLevelTemplates = 15;
// The stage camera stops 4.5 units in front of an enemy (towards the player).
constexpr float kCameraRoom = 5.0f;

eng::Vec3 Point(const DataNode& node) {
    const eng::Vec3 v = node.Vector3();
    for (int i = 0; i < 3; ++i) {
        // Written as a negated "inside" test so that NaN fails too: both comparisons are false for
        // it, and the negation makes that a fault.
        if (!(v[i] >= -kWorldLimit && v[i] <= kWorldLimit)) {
            node.Fail("coordinates must lie within ±1000");
        }
    }
    return v;
}

// Passes through Point first, so a size is also capped at 1000. A size of (4, 0, 4) is refused.
eng::Vec3 Size(const DataNode& node) {
    const eng::Vec3 v = Point(node);
    if (v.x <= 0.0f || v.y <= 0.0f || v.z <= 0.0f) node.Fail("every size must be positive");
    return v;
}

// Checked while loading because LevelPalette::ColorOf gives an unknown name the first palette
// colour, and a typing error would otherwise show only as a wrong colour.
std::string Colour(const DataNode& node) {
    std::string name = node.String();
    if (!LevelPalette::Has(name)) node.Fail("unknown colour \"" + name + "\"");
    return name;
}

bool IsPartKind(std::string_view kind) {
    static constexpr std::string_view kinds[] = {"roof",    "wall",    "stairs", "waterTower",
                                                 "antenna", "airUnit", "sign",   "crate",
                                                 "panel",   "jumpPad", "pool"};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

PartData ReadPart(const DataNode& n) {
    n.OnlyKeys({"kind", "at", "size", "turn", "color", "parapet", "steps", "stop"});
    PartData p;
    p.kind = n["kind"].String();
    if (!IsPartKind(p.kind)) n["kind"].Fail("unknown part kind \"" + p.kind + "\"");
    // A jump pad names a stop and has no place of its own yet; LoadBuilding fills in at and size
    // once all the parts are known.
    if (p.kind == "jumpPad") {
        p.stop = n["stop"].String();
    } else {
        p.at = Point(n["at"]);
        p.size = Size(n["size"]);
    }
    // For these four kinds the key itself is refused, even with the value 0.
    if (auto t = n.Find("turn")) {
        if (p.kind == "roof" || p.kind == "stairs" || p.kind == "jumpPad" || p.kind == "pool") {
            t->Fail("a " + p.kind + " stays square to the street");
        }
        p.turn = t->Float(-360.0f, 360.0f);
    }
    if (auto c = n.Find("color")) p.color = Colour(*c);
    if (auto s = n.Find("parapet")) {
        if (p.kind != "roof") s->Fail("only a roof has a parapet");
        p.parapet = s->String();
        // An empty string passes and means no parapet; a repeated letter passes as well.
        for (char side : p.parapet) {
            if (std::string_view("lrfb").find(side) == std::string_view::npos) {
                s->Fail("parapet sides are letters of \"lrfb\"");
            }
        }
    }
    if (auto s = n.Find("steps")) {
        if (p.kind != "stairs") s->Fail("only stairs have steps");
        p.steps = s->Int(2, 40);
    } else if (p.kind == "stairs") {
        (void)n["steps"];  // required: fails naming the key
    }
    return p;
}

// The highest roof or wall top under (x, z) at or below y; none when nothing is there.
std::optional<float> GroundUnder(const BuildingData& b, float x, float z, float y) {
    std::optional<float> best;
    for (const PartData& p : b.parts) {
        // Only these kinds count as ground. Something standing on a crate or beside a pool is
        // measured against the roof below.
        if (p.kind != "roof" && p.kind != "stairs" && p.kind != "wall") continue;
        const float halfX = p.size.x * 0.5f;
        const float halfZ = p.size.z * 0.5f;
        // The footprint test below works along the axes, so a turned wall cannot be tested and is
        // left out.
        if (p.turn != 0.0f) continue;
        if (x < p.at.x - halfX || x > p.at.x + halfX || z < p.at.z - halfZ || z > p.at.z + halfZ) {
            continue;
        }
        // A roof's at.y is its upper face, while walls and stairs are placed by their base: a wall
        // at y 10 with height 3 has its top at 13. Stairs count with their full height over the
        // whole footprint.
        const float top = p.kind == "roof" ? p.at.y : p.at.y + p.size.y;
        // The 0.05 allows for rounding in heights that are meant to be equal.
        if (top <= y + 0.05f && (!best || top > *best)) best = top;
    }
    return best;
}

// Needs a building whose stops and parts are already filled in, since it looks up the stop and
// measures the ground under each enemy.
GangData ReadGang(const DataNode& n, const BuildingData& b) {
    n.OnlyKeys({"stop", "enemies", "barrel", "hostage", "fallZones", "tutorialFinger"});
    GangData g;
    g.stop = n["stop"].String();
    const StopData* stop = b.FindStop(g.stop);
    if (!stop) n["stop"].Fail("no stop with id \"" + g.stop + "\"");
    const DataNode enemies = n["enemies"];
    if (enemies.size() < 1 || enemies.size() > 6) enemies.Fail("a gang holds 1 to 6 enemies");
    for (const DataNode& e : enemies.Items()) {
        e.OnlyKeys({"at", "armour"});
        EnemyData d;
        d.feet = Point(e["at"]);
        // The search starts 0.3 above the feet, so the ground may lie a little above or below
        // them. With feet at y 10, the highest top up to 10.35 is taken, and it must be no lower
        // than 9.7.
        const std::optional<float> ground = GroundUnder(b, d.feet.x, d.feet.z, d.feet.y + 0.3f);
        if (!ground || d.feet.y - *ground > 0.3f) {
            e["at"].Fail("the enemy does not stand on a roof of this building");
        }
        // The stage camera comes to rest in front of the nearest enemy, towards the player.
        const float front = d.feet.z - kCameraRoom;
        // The same height test at a smaller z: an enemy at z 20 also needs ground at z 15. The 5
        // units leave half a unit beyond where the camera stops.
        const std::optional<float> under = GroundUnder(b, d.feet.x, front, d.feet.y + 0.3f);
        if (!under || d.feet.y - *under > 0.3f) {
            e["at"].Fail("no roof 5 units in front of the enemy, where the camera comes to stand");
        }
        if (auto a = e.Find("armour")) {
            a->OnlyKeys({"head", "chest", "shoulders", "legs"});
            d.armour.head = a->Int("head", 0);
            d.armour.chest = a->Int("chest", 0);
            d.armour.shoulders = a->Int("shoulders", 0);
            d.armour.legs = a->Int("legs", 0);
            // The reads above supply 0 for a missing key but carry no range, so the keys that are
            // present are read again with the limits 0 to 100.
            for (const char* key : {"head", "chest", "shoulders", "legs"}) {
                if (auto v = a->Find(key)) (void)v->Int(0, 100);
            }
        }
        g.enemies.push_back(d);
    }
    // Barrel and hostage are optional and get only the coordinate limit, not the ground test of
    // the enemies.
    if (auto v = n.Find("barrel")) g.barrel = Point(*v);
    if (auto v = n.Find("hostage")) g.hostage = Point(*v);
    if (auto v = n.Find("fallZones")) {
        for (const DataNode& z : v->Items()) {
            z.OnlyKeys({"at", "size"});
            g.fallZones.push_back({Point(z["at"]), Size(z["size"])});
        }
    }
    g.tutorialFinger = n.Bool("tutorialFinger", false);
    if (g.tutorialFinger) {
        for (const EnemyData& e : g.enemies) {
            if (e.armour.head || e.armour.chest || e.armour.shoulders || e.armour.legs) {
                n["enemies"].Fail("the tutorial gang wears no armour");
            }
        }
    }
    return g;
}

FinishData ReadFinish(const DataNode& n) {
    n.OnlyKeys(
        {"trigger", "model", "chest", "confetti", "pierStart", "pierEnd", "seats", "chestSeconds"});
    FinishData f;
    const DataNode trigger = n["trigger"];
    trigger.OnlyKeys({"at", "size"});
    f.trigger = {Point(trigger["at"]), Size(trigger["size"])};
    f.model = Point(n["model"]);
    f.chest = Point(n["chest"]);
    const DataNode confetti = n["confetti"];
    if (confetti.size() != 2) confetti.Fail("two confetti cannons expected");
    for (const DataNode& c : confetti.Items())
        f.confetti.push_back(Point(c));
    f.pierStart = Point(n["pierStart"]);
    f.pierEnd = Point(n["pierEnd"]);
    const DataNode seats = n["seats"];
    if (seats.size() < 8) seats.Fail("at least 8 seats expected, one per hostage a level can free");
    for (const DataNode& s : seats.Items())
        f.seats.push_back(Point(s));
    // Default first, then a second read for the range, as with the armour.
    f.chestSeconds = n.Float("chestSeconds", 2.5f);
    if (auto c = n.Find("chestSeconds")) (void)c->Float(1.0f, 10.0f);
    return f;
}

}  // namespace

// Gives 0 for a building without gangs. As ReadGang insists on at least one enemy per gang,
// LoadLevelData can take 0 to mean "no gang".
int BuildingData::EnemyCount() const {
    int total = 0;
    for (const GangData& g : gangs)
        total += static_cast<int>(g.enemies.size());
    return total;
}

// The pointer leads into stops and holds only until that vector changes; null means no such id.
const StopData* BuildingData::FindStop(const std::string& id) const {
    for (const StopData& s : stops) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

// The order matters: stops come first, then all parts, then the jump pads that need both, and
// gangs last because they are checked against finished stops and roofs.
BuildingData LoadBuilding(const std::string& file) {
    const DataNode root = eng::DataFiles::Load(file);
    root.OnlyKeys({"name", "style", "parts", "stops", "gangs", "finish"});
    BuildingData b;
    b.file = file;
    b.name = root["name"].String();
    if (b.name.empty() || b.name.find('+') != std::string::npos) {
        root["name"].Fail("a name is not empty and holds no \"+\" (level names join them)");
    }
    if (auto s = root.Find("style")) {
        s->OnlyKeys({"walls", "roof", "trim", "windows"});
        if (auto v = s->Find("walls")) b.style.walls = Colour(*v);
        if (auto v = s->Find("roof")) b.style.roof = Colour(*v);
        if (auto v = s->Find("trim")) b.style.trim = Colour(*v);
        if (auto v = s->Find("windows")) b.style.windows = Colour(*v);
    }
    const DataNode stops = root["stops"];
    if (stops.size() == 0) stops.Fail("a building has at least one camera stop");
    std::set<std::string> ids;
    for (const DataNode& s : stops.Items()) {
        s.OnlyKeys({"id", "at"});
        StopData d;
        d.id = s["id"].String();
        // Ids must be unique because lookups differ: FindStop returns the first match, the jump
        // pad loop below keeps the last.
        if (!ids.insert(d.id).second) s["id"].Fail("a second stop with id \"" + d.id + "\"");
        d.at = Point(s["at"]);
        b.stops.push_back(d);
    }
    const DataNode parts = root["parts"];
    for (const DataNode& p : parts.Items())
        b.parts.push_back(ReadPart(p));
    bool hasRoof = false;
    // A second pass, since a pad may be listed before the roof it stands on. b.parts keeps the
    // order of the file, so parts[i] is the node of the same part and can carry the error.
    for (std::size_t i = 0; i < b.parts.size(); ++i) {
        PartData& p = b.parts[i];
        hasRoof = hasRoof || p.kind == "roof";
        if (p.kind != "jumpPad") continue;
        StopData* stop = nullptr;
        for (StopData& s : b.stops) {
            if (s.id == p.stop) stop = &s;
        }
        const DataNode field = parts[i]["stop"];
        if (!stop) field.Fail("no stop with id \"" + p.stop + "\"");
        stop->jumpPad = true;
        // Here the ground may be any distance below the stop. A stop at (0, 12, 5) over a roof at
        // y 10 puts the pad at (0, 10, 5).
        const std::optional<float> ground = GroundUnder(b, stop->at.x, stop->at.z, stop->at.y);
        if (!ground) field.Fail("the stop has no roof under it for the pad");
        p.at = eng::Vec3(stop->at.x, *ground, stop->at.z);
        p.size = eng::Vec3(3.0f, 0.2f, 3.0f);
    }
    if (!hasRoof) parts.Fail("a building has at least one roof");
    if (auto g = root.Find("gangs")) {
        for (const DataNode& gang : g->Items())
            b.gangs.push_back(ReadGang(gang, b));
        std::set<std::string> used;
        for (std::size_t i = 0; i < b.gangs.size(); ++i) {
            if (!used.insert(b.gangs[i].stop).second) {
                (*g)[i]["stop"].Fail("a second gang at stop \"" + b.gangs[i].stop + "\"");
            }
        }
    }
    if (auto f = root.Find("finish")) b.finish = ReadFinish(*f);
    return b;
}

LevelSetupData LoadLevelData() {
    const DataNode root = eng::DataFiles::Load(kLevelsFile);
    root.OnlyKeys({"spacing", "buildingCount", "cameraHeight", "start", "finish", "firstLevel",
                   "templates", "indexSets", "skyline"});
    LevelSetupData d;
    d.spacing = root["spacing"].Int(20, 400);
    d.buildingCount = root["buildingCount"].Int(1, 10);
    d.cameraHeight = root.Float("cameraHeight", 2.4f);
    if (auto c = root.Find("cameraHeight")) (void)c->Float(0.5f, 10.0f);

    // Checks that the file exists before loading, so a misspelt name is reported at the field that
    // holds it.
    auto building = [&](const DataNode& field) {
        const std::string file = "levels/buildings/" + field.String() + ".json";
        if (!eng::DataFiles::Exists(file)) field.Fail("no building file " + file);
        return LoadBuilding(file);
    };
    d.start = building(root["start"]);
    d.finish = building(root["finish"]);
    if (!d.finish.finish) root["finish"].Fail("the finish building has no \"finish\" block");
    d.firstLevel = building(root["firstLevel"]);
    if (d.firstLevel.EnemyCount() == 0) root["firstLevel"].Fail("level 1's building has no gang");

    const DataNode templates = root["templates"];
    if (templates.size() < kFixedLevelTemplates) {
        templates.Fail("levels 2 to 4 use templates up to index 14: at least 15 expected");
    }
    std::set<std::string> names;
    for (const DataNode& t : templates.Items()) {
        BuildingData b = building(t);
        if (b.EnemyCount() == 0) t.Fail("a fighting building has at least one gang");
        // The set keeps its own copy of the name, so b can be moved from afterwards.
        if (!names.insert(b.name).second) t.Fail("a second template named \"" + b.name + "\"");
        d.templates.push_back(std::move(b));
    }

    const DataNode sets = root["indexSets"];
    if (sets.size() == 0) sets.Fail("levels from 5 on need at least one index set");
    const int n = static_cast<int>(d.templates.size());
    for (const DataNode& s : sets.Items()) {
        if (s.size() != 3) s.Fail("an index set holds three template indices");
        // Each index counts in the list left after the earlier buildings of the level.
        game::BolumIndisSeti set;
        // The upper limit drops by one per building as the list shrinks. With 15 templates the
        // indices run to 14, 13 and 12, and the set {0, 0, 0} means templates 0, 1 and 2. The
        // minimum of 15 checked above keeps n - 3 from going negative.
        set.ilkBinaIndis = s[std::size_t{0}].Int(0, n - 1);
        set.ikinciBinaIndis = s[std::size_t{1}].Int(0, n - 2);
        set.ucuncuBinaIndis = s[std::size_t{2}].Int(0, n - 3);
        d.indexSets.push_back(set);
    }

    const DataNode sky = root["skyline"];
    sky.OnlyKeys({"count", "minX", "maxX", "minZ", "maxZ"});
    d.skyline.count = sky["count"].Int(0, 500);
    d.skyline.minX = sky["minX"].Float(-kWorldLimit, kWorldLimit);
    // The minimum just read is the lower limit here, so a range cannot be reversed; it may be
    // empty, with both ends equal. Each minimum has to be read before its maximum.
    d.skyline.maxX = sky["maxX"].Float(d.skyline.minX, kWorldLimit);
    d.skyline.minZ = sky["minZ"].Float(-kWorldLimit, kWorldLimit);
    d.skyline.maxZ = sky["maxZ"].Float(d.skyline.minZ, kWorldLimit);
    return d;
}

// A load stops at its first fault, so reading each file on its own as well brings out faults in
// several files in one run. Exceptions other than eng::DataError pass through to the caller.
std::vector<std::string> CheckAllData() {
    std::vector<std::string> problems;
    try {
        (void)LoadLevelData();
    } catch (const eng::DataError& e) {
        problems.emplace_back(e.what());
    }
    for (const std::string& name : eng::DataFiles::Names()) {
        if (name == kLevelsFile) continue;
        try {
            // True when the name starts with this prefix: the search is allowed at position 0
            // only.
            if (name.rfind("levels/buildings/", 0) == 0) {
                (void)LoadBuilding(name);
            } else if (name == eng::AdConfig::kFile) {
                (void)eng::AdConfig::Load();  // the key's and ad units' forms too
            } else {
                (void)eng::DataFiles::Load(name);
            }
        } catch (const eng::DataError& e) {
            const std::string message = e.what();
            // LoadLevelData may already have met the same fault in a building it names, so equal
            // messages are kept once.
            if (std::find(problems.begin(), problems.end(), message) == problems.end()) {
                problems.push_back(message);
            }
        }
    }
    return problems;
}

}  // namespace content
