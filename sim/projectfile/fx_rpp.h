// FX chains in the host's text form: `<FXCHAIN` (a track's), `<FXCHAIN_REC` (its record-input chain) and
// `<TAKEFX` (a take's), each with its window lines (SHOW, LASTSEL, DOCKED), then per FX a BYPASS line,
// the plug-in's state block (`<VST`, `<JS`, ...), PRESETNAME, FLOATPOS (FLOAT while its window is
// open), FXID, its parameter envelopes (`<PARMENV`) and WAK.
//
// The state block belongs to the plug-in and is kept as text. The headless host's own plug-ins write
// their parameters into it, as one base64 text of lines "value min max name" after a first line
// "owlhost-fx 1"; a block of any other plug-in is written back as it was read, and its parameters are
// only those its envelopes name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "project/envelope.h"
#include "project/fx_chain.h"
#include "projectfile/context.h"
#include "rpp/node.h"

namespace sim::projectfile {

using EnvelopeList = std::vector<std::unique_ptr<Envelope>>;

// The tags of the three chains.
inline constexpr const char* kTrackChainTag = "FXCHAIN";
inline constexpr const char* kInputChainTag = "FXCHAIN_REC";
inline constexpr const char* kTakeChainTag = "TAKEFX";

// Reads a chain block whose header is on line `line`; the parameter envelopes are appended to
// `envelopes` without an owner (the caller sets it). Without `envelopes` (the input chain, whose FX the
// host does not automate) they stay in the text of their FX.
FxChain readFxChain(const rpp::Node& block, std::size_t line, ReadContext& context, EnvelopeList* envelopes);
// The chain's block, with the parameter envelopes among `envelopes` under their FX.
rpp::Node writeFxChain(const FxChain& chain, const std::string& tag, const EnvelopeList& envelopes,
                       WriteContext& context);

// Puts the chain's block among a written track's or take's children: in place of the block of that tag,
// or, for a chain that has FX and no block yet, before the first child whose tag is one of `before`
// (after every child when none is). A chain never read and without FX writes no block.
void placeFxChain(std::vector<rpp::Child>& children, const FxChain& chain, const std::string& tag,
                  const EnvelopeList& envelopes, WriteContext& context,
                  std::initializer_list<std::string_view> before);

// The block of a parameter envelope made in the session: `<PARMENV P MIN MAX CENTRE` and the lines the
// host writes for a new envelope.
RppOrigin newFxEnvelopeOrigin(const FxParameter& parameter, int index);
// The parameter index a `<PARMENV` header names ("2" or "2:id"); -1 when it names none.
int parameterOfHeader(const rpp::Node& block);

}  // namespace sim::projectfile
