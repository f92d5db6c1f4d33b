/*
 * Fetches a text without blocking and hands it to the subclass through OnRead; a failed fetch is
 * logged and leaves `isComplete` unset.
 */
#include "data/loading/text_loaders.h"

#include "base/log.h"
#include "engine/platform/http.h"

namespace halcyra {

// The path is taken by value because the coroutine outlives the call that started it.
Routine TableBase::RunLoad(std::string path, bool fromFirstBrace) {
    if (fromFirstBrace) LogDebug("{}", path);
    const HttpRequest request = HttpRequest::GetUrlOrFile(path);
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failed()) {
        LogError("{}: {}", path, request.ErrorText());
        co_return;
    }

    std::string_view text = request.Body();
    // Without a brace, find gives npos, which min turns into the full length, so OnRead gets an
    // empty text.
    if (fromFirstBrace) text.remove_prefix(std::min(text.find('{'), text.size()));
    OnRead(text);
    isComplete = true;
}

}  // namespace halcyra
