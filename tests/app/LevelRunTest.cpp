#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.hpp"
#include "app/Options.hpp"
#include "platform/data/DataFiles.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StorageTestSupport.hpp"

namespace {

// A run of the game binary's command line, with its own save folder; the JSON line it prints.
struct GameCall {
    storage_test::TempDir dir;
    int status = -1;
    std::string out;
    std::string err;

    explicit GameCall(std::vector<std::string> args) {
        args.insert(args.begin(), "rooftop-blade");
        args.push_back("--data-dir");
        args.push_back(dir.Path().string());
        std::vector<const char*> argv;
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        const app::ParsedCommandLine parsed =
            app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(parsed.run) << parsed.output;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        status = app::RunGame(parsed.options);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        eng::Log::CloseFile();
        eng::DataFiles::UseEmbedded();
    }
};

TEST(LevelRun, TheBotFinishesLevelsOneToTenHeadless) {
    // A lost level is played again, as a player would, until ten are won.
    GameCall r({"--headless", "--autoplay", "--level", "1", "--levels", "10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"state\":\"won\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"level\":10"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"won\":10,"), std::string::npos) << r.out;  // a loss is retried
}

struct BrokenData {
    const char* name;
    const char* file;  // the file changed, or left out when nothing replaces its text
    const char* from;  // the text replaced; null: the file is left out
    const char* to;
    const char* message;  // what the error says
};

TEST(LevelRun, CheckDataReportsABrokenFolderAndRefusesToPlay) {
    GameCall good({"--check-data"});
    EXPECT_EQ(good.status, 0);
    EXPECT_NE(good.out.find("every file is valid"), std::string::npos);

    for (const BrokenData& broken :
         {BrokenData{"a building that names a stop it does not have",
                     "levels/buildings/garden.json", "\"stop\": \"a\"", "\"stop\": \"x\"",
                     "levels/buildings/garden.json: /parts/4/stop: no stop with id \"x\""},
          BrokenData{"no advert configuration", "ads.json", nullptr, nullptr, "ads.json"}}) {
        SCOPED_TRACE(broken.name);
        // A copy of the data with the one fault.
        storage_test::TempDir data;
        for (const std::string& name : eng::DataFiles::Names()) {
            std::string text = *eng::DataFiles::Embedded(name);
            if (name == broken.file) {
                if (!broken.from) continue;
                text.replace(text.find(broken.from), std::string(broken.from).size(), broken.to);
            }
            std::filesystem::create_directories((data.Path() / name).parent_path());
            storage_test::WriteBytes(data.Path() / name, text);
        }
        const std::string folder = data.Path().string();
        for (std::vector<std::string> args :
             {std::vector<std::string>{"--check-data"},
              std::vector<std::string>{"--headless", "--frames", "5"}}) {
            args.push_back("--data-path");
            args.push_back(folder);
            GameCall bad(args);
            EXPECT_EQ(bad.status, 1);
            EXPECT_NE(bad.err.find(broken.message), std::string::npos) << bad.err;
            EXPECT_EQ(bad.out.find("\"frames\""), std::string::npos) << "no scene runs";
        }
        eng::DataFiles::UseEmbedded();
    }
}

}  // namespace
