/*
 * Declares the payload functions that the rows of the atom table point to. A reader gets a
 * ByteReader limited to its atom's payload and stores into the model through its context; the
 * generic code then checks for overrun and keeps unread bytes as the tail. A writer gets a const
 * context and appends payload bytes only, which land between the header and that kept tail.
 * Whether a writer runs is decided by the count function in its row, not here.
 */
#pragma once
// Readers and writers of the modelled atoms, named after the atoms, by area. Each reads or
// writes the payload only; AtomTable.cpp maps the codes to them.

#include "platform/mov/AtomTable.h"

namespace mov {

// HeaderAtoms.cpp
Status readMvhd(ReadContext& ctx, ByteReader& r);
void writeMvhd(const WriteContext& ctx, ByteWriter& w);
Status readTkhd(ReadContext& ctx, ByteReader& r);
void writeTkhd(const WriteContext& ctx, ByteWriter& w);
Status readMdhd(ReadContext& ctx, ByteReader& r);
void writeMdhd(const WriteContext& ctx, ByteWriter& w);
// Serves 'hdlr' inside 'mdia'; the same code inside 'minf' goes to readDataHdlr, so the parent
// decides which of the two runs.
Status readMediaHdlr(ReadContext& ctx, ByteReader& r);
void writeMediaHdlr(const WriteContext& ctx, ByteWriter& w);
Status readDataHdlr(ReadContext& ctx, ByteReader& r);
void writeDataHdlr(const WriteContext& ctx, ByteWriter& w);

// TrackAtoms.cpp: the track container, edit list and references
Status readTrak(ReadContext& ctx, ByteReader& r);
// Takes an index because a movie can hold several tracks; the other writers are wrapped by
// single<> in the table, which drops it.
void writeTrak(const WriteContext& ctx, ByteWriter& w, size_t index);
Status readEdts(ReadContext& ctx, ByteReader& r);
void writeEdts(const WriteContext& ctx, ByteWriter& w);
Status readElst(ReadContext& ctx, ByteReader& r);
void writeElst(const WriteContext& ctx, ByteWriter& w);
Status readTref(ReadContext& ctx, ByteReader& r);
void writeTref(const WriteContext& ctx, ByteWriter& w);

// MediaAtoms.cpp
Status readMdia(ReadContext& ctx, ByteReader& r);
void writeMdia(const WriteContext& ctx, ByteWriter& w);
Status readMinf(ReadContext& ctx, ByteReader& r);
void writeMinf(const WriteContext& ctx, ByteWriter& w);
// The readers for 'vmhd', 'smhd' and 'gmhd' share one slot: just the first of these atoms in a
// 'minf' is read, and later ones stay raw.
Status readVmhd(ReadContext& ctx, ByteReader& r);
void writeVmhd(const WriteContext& ctx, ByteWriter& w);
Status readSmhd(ReadContext& ctx, ByteReader& r);
void writeSmhd(const WriteContext& ctx, ByteWriter& w);
Status readGmhd(ReadContext& ctx, ByteReader& r);
void writeGmhd(const WriteContext& ctx, ByteWriter& w);
Status readGmin(ReadContext& ctx, ByteReader& r);
void writeGmin(const WriteContext& ctx, ByteWriter& w);
Status readDinf(ReadContext& ctx, ByteReader& r);
void writeDinf(const WriteContext& ctx, ByteWriter& w);
Status readDref(ReadContext& ctx, ByteReader& r);
void writeDref(const WriteContext& ctx, ByteWriter& w);

// SampleTableAtoms.cpp
Status readStbl(ReadContext& ctx, ByteReader& r);
void writeStbl(const WriteContext& ctx, ByteWriter& w);
Status readStsd(ReadContext& ctx, ByteReader& r);
void writeStsd(const WriteContext& ctx, ByteWriter& w);
Status readStts(ReadContext& ctx, ByteReader& r);
void writeStts(const WriteContext& ctx, ByteWriter& w);
Status readCtts(ReadContext& ctx, ByteReader& r);
void writeCtts(const WriteContext& ctx, ByteWriter& w);
Status readStss(ReadContext& ctx, ByteReader& r);
// Runs when hasSyncTable is set, not when the list has entries, so a table without entries can
// still be written.
void writeStss(const WriteContext& ctx, ByteWriter& w);
Status readStsc(ReadContext& ctx, ByteReader& r);
void writeStsc(const WriteContext& ctx, ByteWriter& w);
Status readStsz(ReadContext& ctx, ByteReader& r);
void writeStsz(const WriteContext& ctx, ByteWriter& w);
Status readStco(ReadContext& ctx, ByteReader& r);
void writeStco(const WriteContext& ctx, ByteWriter& w);
Status readCo64(ReadContext& ctx, ByteReader& r);
void writeCo64(const WriteContext& ctx, ByteWriter& w);

// UserDataAtoms.cpp: user data, clipping, matte, aperture and load settings
Status readUdta(ReadContext& ctx, ByteReader& r);
void writeUdta(const WriteContext& ctx, ByteWriter& w);
// Used for 'clip' in both 'moov' and 'trak', so it has to cope with a null ctx.track for the
// movie's own clip.
Status readClip(ReadContext& ctx, ByteReader& r);
void writeClip(const WriteContext& ctx, ByteWriter& w);
Status readCrgn(ReadContext& ctx, ByteReader& r);
void writeCrgn(const WriteContext& ctx, ByteWriter& w);
Status readMatt(ReadContext& ctx, ByteReader& r);
void writeMatt(const WriteContext& ctx, ByteWriter& w);
Status readTapt(ReadContext& ctx, ByteReader& r);
void writeTapt(const WriteContext& ctx, ByteWriter& w);
Status readLoad(ReadContext& ctx, ByteReader& r);
void writeLoad(const WriteContext& ctx, ByteWriter& w);

}  // namespace mov
