// Envelopes in the host's text form: a block named for the envelope (`<VOLENV2`, `<PANENV`, ...)
// with EGUID, ACT, VIS, ... lines, one POOLEDENVINST line per automation item and one PT line per
// point.
#pragma once

#include <memory>
#include <string>

#include "project/envelope.h"
#include "projectfile/context.h"

namespace sim::projectfile {

// The block without its points and automation items; slots: automation items, points.
RppOrigin envelopeOrigin(const rpp::Node& block);

// Reads an envelope block whose header is on line `line`; the caller sets the name and the owner.
std::unique_ptr<Envelope> readEnvelope(const rpp::Node& block, std::size_t line, ReadContext& context);
// Writes the envelope as a block tagged `tag` (the file names master envelopes differently).
rpp::Node writeEnvelope(const Envelope& envelope, const std::string& tag, WriteContext& context);

// Pools of points: reading a <POOLEDENV block, and writing one back with the points given. The file
// counts a pool's time in quarter notes (at `tempo`), the model in seconds. A new pool (no original) is
// `length` seconds long in its own time, the length an automation item loops it over.
void readPool(const rpp::Node& block, std::size_t line, double tempo, PoolPoints& pools);
rpp::Node writePool(const rpp::Node* original, int id, const EnvelopePoints& points, double tempo,
                    double length = 0.0);
// The pool ids the automation items of these envelopes use; feeds WriteContext::nextPool.
int poolIdOf(const rpp::Node& pool);

}  // namespace sim::projectfile
