// The page cannot wait for a modal form: ShowModal returns at once there, while the desktop's
// returns when the form is closed. The programs behave alike on both only while nothing in a
// handler comes after its ShowModal, which this holds them to.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "ShowModal()" of a file, and whether the statement is the last of its block.
struct Call {
    std::string file;
    bool last;
};

std::vector<Call> ModalCalls(const std::filesystem::path& directory) {
    std::vector<Call> calls;
    const std::regex call(R"(ShowModal\s*\(\s*\)\s*;(\s*\})?)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = Read(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
            calls.push_back({entry.path().filename().string(), (*it)[1].matched});
    }
    return calls;
}

TEST(ModalForms, AreShownAsTheLastStepOfTheirHandler) {
    int found = 0;
    for (const char* program : {"subnet", "subnetslider"}) {
        for (const Call& call : ModalCalls(std::filesystem::path(SOURCE_DIR) / program)) {
            ++found;
            EXPECT_TRUE(call.last) << program << "/" << call.file << ": a statement follows a ShowModal";
        }
    }
    EXPECT_GT(found, 0) << "the about box of subnet is shown modally";
}

TEST(ModalForms, TheScanSeesAStatementAfterShowModal) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "modal-scan-test";
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch / "Later.cpp") << "void F() {\n    Box->ShowModal();\n    Count();\n}\n";
    std::ofstream(scratch / "Last.cpp") << "void G() { Box->ShowModal(); }\n";
    std::vector<Call> calls = ModalCalls(scratch);
    std::filesystem::remove_all(scratch);
    ASSERT_EQ(calls.size(), 2u);
    std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.file < b.file; });
    EXPECT_TRUE(calls[0].last);   // Last.cpp
    EXPECT_FALSE(calls[1].last);  // Later.cpp
}

}  // namespace
