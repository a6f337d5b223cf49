// The one place that reads YAML.

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "engine/content/data.h"

namespace ostov {

namespace {

DataNode Convert(const YAML::Node& node, const std::string& file) {
  DataNode out;
  out.File = file;
  out.Line = node.Mark().line + 1;
  switch (node.Type()) {
    case YAML::NodeType::Scalar:
      out.Type = DataNode::Kind::Scalar;
      out.Text = node.Scalar();
      // yaml-cpp tags a quoted scalar "!" and a plain one "?", so "8" sets Quoted and 8 does not,
      // though Text is the same for both.
      out.Quoted = node.Tag() == "!";
      break;
    case YAML::NodeType::Sequence:
      out.Type = DataNode::Kind::List;
      for (const auto& item : node) out.Items.push_back(Convert(item, file));
      break;
    case YAML::NodeType::Map:
      out.Type = DataNode::Kind::Map;
      for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        // Looked up before it is stored, so a repeated key fails at its second place instead of
        // leaving two entries under one name.
        if (out.Find(key) != nullptr)
          throw ContentError(file, entry.first.Mark().line + 1, "the key " + key + " appears twice");
        out.Entries.emplace_back(key, Convert(entry.second, file));
      }
      break;
    default:
      out.Type = DataNode::Kind::Null;
      break;
  }
  return out;
}

}  // namespace

DataNode ParseData(std::string_view text, const std::string& file) {
  try {
    return Convert(YAML::Load(std::string(text)), file);
  } catch (const YAML::Exception& e) {
    // Parser errors leave here as ContentError, so bad syntax and repeated keys reach the caller
    // as the same kind of error.
    throw ContentError(file, e.mark.line + 1, e.msg);
  }
}

DataNode LoadData(const std::filesystem::path& path, const std::string& shownName) {
  const std::string name = shownName.empty() ? path.generic_string() : shownName;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(name, 0, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseData(text.str(), name);
}

}  // namespace ostov
