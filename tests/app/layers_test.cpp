// The folders of the program include downward only: every `#include "folder/..."` of a
// source file names its own folder or a folder of a lower layer, and nothing outside app/
// and its tests includes a header of app/. The README lists the same layers, and the build
// states them: each folder's library (zuv_FOLDER) links the libraries of the lower folders
// it includes and no other folder's, and no library of the logic reaches Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;

// Layer of each folder, the top first; folders of one layer do not include each other.
const std::map<std::string, int> kLayers = {
    {"app", 1},      {"archive", 2}, {"search", 2},   {"titles", 2},  {"fileops", 3},
    {"launch", 3},   {"listing", 4}, {"comments", 5}, {"toolbar", 6}, {"voice", 7},
    {"settings", 8}, {"forms", 9},   {"core", 9},     {"ui", 10},     {"platform", 11},
};

// The folder of an `#include "folder/..."` line; "" for any other line.
std::string included_folder(const std::string& line)
{
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
        return "";
    const auto word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0)
        return "";
    const auto quote = line.find_first_not_of(" \t", word + 7);
    if (quote == std::string::npos || line[quote] != '"')
        return "";
    const auto slash = line.find('/', quote + 1);
    const auto close = line.find('"', quote + 1);
    if (slash == std::string::npos || slash > close)
        return "";
    return line.substr(quote + 1, slash - quote - 1);
}

// Every "folder/..." include of the source files below `dir`, as (file, included folder);
// with `library_only`, of the files that make the folder's library (not its Qt side in qt/,
// its test fakes in testing/ or its tests).
std::vector<std::pair<std::string, std::string>> includes_below(const fs::path& dir,
                                                                bool library_only = false)
{
    std::vector<std::pair<std::string, std::string>> found;
    if (!fs::exists(dir))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string path = entry.path().string();
        if (library_only && (path.find("/qt/") != std::string::npos ||
                             path.find("/testing/") != std::string::npos || path.ends_with("_test.cpp")))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (std::string folder = included_folder(line); !folder.empty())
                found.emplace_back(entry.path().string(), std::move(folder));
    }
    return found;
}

TEST(Layers, FoldersIncludeTheirOwnOrLowerLayersOnly)
{
    for (const auto& [folder, layer] : kLayers) {
        for (const auto& [file, included] : includes_below(source_tree() / folder)) {
            const auto other = kLayers.find(included);
            if (included == folder || other == kLayers.end())
                continue;
            EXPECT_GT(other->second, layer) << file << " includes " << included << "/ (layer "
                                            << other->second << ", its own is " << layer << ")";
        }
    }
}

TEST(Layers, OnlyTheProgramAndItsTestsIncludeApp)
{
    for (const char* dir : {"bench", "tests", "dirkit", "lha"})
        for (const auto& [file, included] : includes_below(source_tree() / dir))
            EXPECT_TRUE(included != "app" || file.find("/tests/app/") != std::string::npos)
                << file << " includes a header of app/";
}

// The folder named as "`folder/`" at `pos` of `text`; "" when there is none.
std::string folder_named_at(const std::string& text, std::size_t pos)
{
    if (pos >= text.size() || text[pos] != '`')
        return "";
    const auto end = text.find("/`", pos + 1);
    if (end == std::string::npos)
        return "";
    const std::string name = text.substr(pos + 1, end - pos - 1);
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos ? name
                                                                                                       : "";
}

// The number of a list item "N. ..." at the start of `line`; 0 for any other line.
int item_number(const std::string& line)
{
    const auto dot = line.find(". ");
    if (dot == 0 || dot == std::string::npos || line.find_first_not_of("0123456789") != dot)
        return 0;
    return std::stoi(line.substr(0, dot));
}

// The layers of the README's "Layout of the source": a numbered item per layer, which names
// its folders as "`folder/`" at its start and after each " · ".
std::map<std::string, int> readme_layers()
{
    std::ifstream in(source_tree() / "README.md");
    std::string line;
    while (std::getline(in, line) && !line.starts_with("The program's folders form layers"))
        ;
    // The items, each with its continuation lines joined to it.
    std::vector<std::string> items;
    while (std::getline(in, line)) {
        if (item_number(line) > 0)
            items.push_back(line);
        else if (!items.empty() && line.starts_with(" "))
            items.back() += " " + line.substr(line.find_first_not_of(' '));
        else if (!items.empty())
            break;
    }
    std::map<std::string, int> layers;
    const std::string separator = " · ";
    for (const auto& item : items) {
        const int layer = item_number(item);
        const std::string first = folder_named_at(item, item.find(". ") + 2);
        if (first.empty())
            continue;
        layers[first] = layer;
        for (auto at = item.find(separator); at != std::string::npos; at = item.find(separator, at + 1))
            if (const std::string more = folder_named_at(item, at + separator.size()); !more.empty())
                layers[more] = layer;
    }
    return layers;
}

TEST(Layers, TheReadmeListsTheSameLayers) { EXPECT_EQ(readme_layers(), kLayers); }

// What each library of the build links, as the configure step wrote it (one line
// "target: library library ..." each).
std::map<std::string, std::set<std::string>> link_graph()
{
    std::ifstream in(ZUV_LINK_GRAPH);
    std::map<std::string, std::set<std::string>> graph;
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::istringstream links(line.substr(colon + 1));
        auto& linked = graph[line.substr(0, colon)];
        for (std::string l; links >> l;)
            linked.insert(l);
    }
    return graph;
}

// The folder whose library `target` is (zuv_FOLDER); "" for any other target.
std::string folder_of(const std::string& target)
{
    if (!target.starts_with("zuv_"))
        return "";
    const std::string folder = target.substr(4);
    return kLayers.contains(folder) ? folder : "";
}

TEST(Layers, EachFolderLinksExactlyTheLowerFoldersItIncludes)
{
    const auto graph = link_graph();
    ASSERT_FALSE(graph.empty()) << "no link graph in " << ZUV_LINK_GRAPH;
    for (const auto& [folder, layer] : kLayers) {
        const auto it = graph.find("zuv_" + folder);
        if (it == graph.end()) {
            ADD_FAILURE() << "no library zuv_" << folder << " in the build";
            continue;
        }
        const auto& links = it->second;
        std::set<std::string> included_folders;
        for (const auto& [file, included] : includes_below(source_tree() / folder, true)) {
            if (included != folder && kLayers.contains(included)) {
                included_folders.insert(included);
                EXPECT_TRUE(links.contains("zuv_" + included))
                    << file << " includes " << included << "/, which zuv_" << folder << " does not link";
            }
        }
        for (const auto& l : links) {
            if (const std::string other = folder_of(l); !other.empty()) {
                EXPECT_GT(kLayers.at(other), layer) << "zuv_" << folder << " (layer " << layer << ") links "
                                                    << l << " (layer " << kLayers.at(other) << ")";
                EXPECT_TRUE(included_folders.contains(other))
                    << "zuv_" << folder << " links " << l << ", yet no file of " << folder
                    << "/ includes a header of " << other << "/";
            }
        }
    }
}

TEST(Layers, TheLibrariesOfDirkitAndLhaLinkPlatformOnly)
{
    const auto graph = link_graph();
    for (const char* target : {"dirkit_core", "lha_core"}) {
        ASSERT_TRUE(graph.contains(target)) << "no library " << target << " in the build";
        for (const auto& l : graph.at(target))
            EXPECT_TRUE(folder_of(l).empty() || l == "zuv_platform") << target << " links " << l;
    }
}

// The targets `target` links, itself and through every library it links.
std::set<std::string> reached_from(const std::map<std::string, std::set<std::string>>& graph,
                                   const std::string& target)
{
    std::set<std::string> reached;
    std::vector<std::string> todo{target};
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        if (!reached.insert(t).second)
            continue;
        if (const auto it = graph.find(t); it != graph.end())
            todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
    return reached;
}

TEST(Layers, QtIsLinkedByTheRenderersOnly)
{
    const auto graph = link_graph();
    const auto reaches_qt = [&](const std::string& target) {
        for (const auto& t : reached_from(graph, target))
            if (t.starts_with("Qt6::"))
                return true;
        return false;
    };
    for (const auto& [folder, layer] : kLayers)
        EXPECT_FALSE(reaches_qt("zuv_" + folder)) << "zuv_" << folder << " links Qt";
    for (const char* renderer : {"zuv_ui_qt", "zuv_platform_qt"})
        EXPECT_TRUE(reaches_qt(renderer)) << renderer << " is missing from the link graph";
}

}  // namespace
}  // namespace zuv::testing
