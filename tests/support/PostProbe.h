// The module a test world puts in the analytics slot (those worlds run no analytics): it
// records the posts it is told to, as typed records, and stands in for the ads where a world
// asks. Each recorded id names its record kind; a post of another kind is logged by RecordAs
// and recorded without fields, so a window posting the wrong kind shows in the test's log.
#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/bus/MsgRecords.h"
#include "framework/bus/RecordAs.h"
#include "framework/core/GameModule.h"
#include "tests/support/Posted.h"

namespace pl::test {

class PostProbe : public GameModule {
public:
  // Records every post of `ids`, reading the record as `R` (a nil record passes as any kind).
  template <class R>
  void Record(std::initializer_list<MsgId> ids) {
    for (MsgId id : ids)
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        Keep<R>(id, m);
        return nullptr;
      });
  }
  // Records every post of `ids` as `Record` does, then answers it from the record (null for a
  // nil one), for a stand-in that acts on what it is asked.
  template <class R>
  void Record(std::initializer_list<MsgId> ids, std::function<IMsgResult*(R*)> answer) {
    for (MsgId id : ids)
      Register(id, [this, id, answer](IMsg* m) -> IMsgResult* { return answer(Keep<R>(id, m)); });
  }
  // ShowVideo is recorded, counted in `videos` and answered at once with `videoWatched`.
  void StandInForVideos() {
    Register(MsgId::ShowVideo, [this](IMsg* m) -> IMsgResult* {
      ++videos;
      if (auto* c = Keep<MsgCallBackBool>(MsgId::ShowVideo, m); c && c->_Cb) c->_Cb(videoWatched);
      return nullptr;
    });
  }
  // Requests that answer later through a callback (interstitials, the cross-promotion page):
  // each post of `ids` is recorded and its callback kept for AnswerKept, or answered at once
  // when `answerAtOnce` holds a value.
  void KeepCallbacks(std::initializer_list<MsgId> ids) {
    for (MsgId id : ids)
      Register(id, [this, id](IMsg* m) -> IMsgResult* {
        auto* c = Keep<MsgCallBackBool>(id, m);
        if (!c || !c->_Cb) return nullptr;
        if (answerAtOnce) {
          c->_Cb(*answerAtOnce);
        } else {
          kept = c->_Cb;
        }
        return nullptr;
      });
  }
  // Answers the kept request once.
  void AnswerKept(bool ok) {
    auto cb = std::move(kept);
    kept = nullptr;
    if (cb) cb(ok);
  }
  // Answers the query `id` with what `answer` makes at the time of the post.
  void Reply(MsgId id, std::function<IMsgResult*()> answer) {
    Register(id, [answer = std::move(answer)](IMsg*) { return answer(); });
  }

  std::vector<Posted> Of(MsgId id) const {
    std::vector<Posted> out;
    for (const Posted& p : posted)
      if (p.id == id) out.push_back(p);
    return out;
  }
  int Count(MsgId id) const { return static_cast<int>(Of(id).size()); }
  bool Saw(const std::string& line) const { return Count(line) > 0; }
  int Count(const std::string& line) const {
    int n = 0;
    for (const Posted& p : posted) n += p.Line() == line ? 1 : 0;
    return n;
  }
  // The lines of the posts whose line starts with `prefix`, oldest first.
  std::vector<std::string> Lines(const std::string& prefix = "") const {
    std::vector<std::string> out;
    for (const Posted& p : posted)
      if (const std::string line = p.Line(); line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
  // The lines so far, which are then forgotten.
  std::vector<std::string> TakeLines() {
    std::vector<std::string> out = Lines();
    posted.clear();
    return out;
  }
  // The lines of the posts of `ids`, oldest first.
  std::vector<std::string> LinesOf(std::initializer_list<MsgId> ids) const {
    std::vector<std::string> out;
    for (const Posted& p : posted)
      if (std::find(ids.begin(), ids.end(), p.id) != ids.end()) out.push_back(p.Line());
    return out;
  }
  // The first number of each post of `id`, oldest first.
  std::vector<int> Ints(MsgId id) const {
    std::vector<int> out;
    for (const Posted& p : Of(id))
      if (!p.ints.empty()) out.push_back(p.ints.front());
    return out;
  }
  // The first text of each post of `id` (the sound name of PlayClipSound), oldest first.
  std::vector<std::string> Texts(MsgId id) const {
    std::vector<std::string> out;
    for (const Posted& p : Of(id))
      if (!p.texts.empty()) out.push_back(p.texts.front());
    return out;
  }
  int CountText(MsgId id, const std::string& text) const {
    int n = 0;
    for (const std::string& t : Texts(id)) n += t == text ? 1 : 0;
    return n;
  }

  std::vector<Posted> posted;
  // Called with each recorded post as it comes (a world opening the window a post asks for).
  std::function<void(const Posted&)> onPost;
  int videos = 0;
  bool videoWatched = true;
  std::optional<bool> answerAtOnce;
  std::function<void(bool)> kept;

private:
  template <class R>
  R* Keep(MsgId id, IMsg* m) {
    Posted p;
    p.id = id;
    R* r = nullptr;
    if (RecordOrNil(m, r) && r) CopyFields(*r, p);
    posted.push_back(std::move(p));
    if (onPost) onPost(posted.back());
    return r;
  }
};

}  // namespace pl::test
