#!/usr/bin/env python3
"""Writes a chapter's chain input (tests/data/chain-chapter-N.input, less its header): the
launch's way to the world map (the first 902 frames of tests/data/launch-to-level-1.input), then
for each level Return on its run scene once it answers, the level's own clearing input
(tests/data/clear-level-N.input) shifted to the frame the level starts in, and Return on the
world map for the next level. It finds those frames by running the game headless (many runs,
twelve at a time): a chapter takes a quarter of an hour or more.

usage: scripts/chain-input.py REPO OUT_INPUT PROGRESS_JSON LEVEL... [--any-phase=N,...]
  REPO          the checkout, its test build in REPO/build/test (or CHAIN_BUILD=DIR holding
                app/twofold and assets/, e.g. a copy, so that rebuilding does not disturb a run)
  PROGRESS_JSON the chapter's saved progress (tests/data/progress-chapter-N.json)
  --any-phase   levels whose own input clears them at any phase of the physics steps: they
                start at the first frame the world map lets them
"""
import json, os, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

REPO = sys.argv[1]
OUT = sys.argv[2]
PROGRESS = sys.argv[3]
LEVELS = [int(a) for a in sys.argv[4:] if not a.startswith('--')]
ANY_PHASE = {int(n) for a in sys.argv[4:] if a.startswith('--any-phase=')
             for n in a.split('=', 1)[1].split(',') if n}
BUILD = os.environ.get('CHAIN_BUILD', os.path.join(REPO, 'build/test'))
APP = os.path.join(BUILD, 'app/twofold')
ASSETS = os.path.join(BUILD, 'assets')
RETURN_DELAY = 150


def events(path):
    out = []
    for line in open(path):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        f, rest = line.split(' ', 1)
        out.append((int(f), rest))
    return out


def run(evts, frames, progress, map_id=None):
    with tempfile.TemporaryDirectory() as d:
        inp = os.path.join(d, 'in.input')
        with open(inp, 'w') as fh:
            for f, r in sorted(evts, key=lambda e: e[0]):
                fh.write(f'{f} {r}\n')
        args = [APP, '--headless', '--frames', str(frames), '--data-dir', os.path.join(d, 'data'),
                '--assets-dir', ASSETS, '--input', inp, '--dump', os.path.join(d, 'dump.json'),
                '--progress', progress]
        if map_id is not None:
            args += ['--map', str(map_id)]
        subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            return json.load(open(os.path.join(d, 'dump.json')))
        except Exception:
            return {}


def first_frame(evts, lo, hi, cond, progress, map_id=None, step=25):
    """First frame in [lo, hi] where cond(dump) holds: a near window first, then the rest."""
    near = min(hi, lo + 360)
    found = scan(evts, lo, near, cond, progress, map_id, 12)
    if found is None and near < hi:
        found = scan(evts, near, hi, cond, progress, map_id, step)
    return found


def scan(evts, lo, hi, cond, progress, map_id, step):
    frames = list(range(lo, hi + 1, step))
    with ThreadPoolExecutor(max_workers=12) as pool:
        dumps = list(pool.map(lambda f: run(evts, f, progress, map_id), frames))
    found = None
    for f, d in zip(frames, dumps):
        if cond(d):
            found = f
            break
    if found is None:
        return None
    a = max(lo, found - step + 1)
    cand = list(range(a, found + 1))
    with ThreadPoolExecutor(max_workers=12) as pool:
        dumps = list(pool.map(lambda f: run(evts, f, progress, map_id), cand))
    for f, d in zip(cand, dumps):
        if cond(d):
            return f
    return found


def playing(n):
    return lambda d: d.get('scene') == 3 and d.get('mapID') == n and \
        d.get('state') == 'GameControllerStatePlaying'


def on_world(d):
    return d.get('scene') == 5 and d.get('page') == 'world'


def main():
    prefix = [e for e in events(os.path.join(REPO, 'tests/data/launch-to-level-1.input'))
              if e[0] <= 902]
    chain = list(prefix)
    last = 902
    notes = []
    for i, n in enumerate(LEVELS):
        own = events(os.path.join(REPO, f'tests/data/clear-level-{n}.input'))
        f_map = first_frame([], 0, 400, playing(n), PROGRESS, map_id=n, step=10)
        # The world map's entry may pass through the run scene, which Return leaves once it
        # has played four seconds.
        entry = first_frame(chain, last, last + 1500,
                            lambda d: d.get('scene') == 1 or playing(n)(d), PROGRESS)
        is_run_scene = entry is not None and run(chain, entry, PROGRESS).get('scene') == 1
        f_chain = None
        # The physics steps at 50 a second over frames at 60: the level's own input replays
        # the same only when the level starts at the same phase of that six-frame cycle.
        order = list(range(12))
        for attempt, k in enumerate(order):
            trial = list(chain)
            if is_run_scene:
                trial += [(entry + 260 + k, 'down return'), (entry + 262 + k, 'up return')]
                lo = entry + 262 + k
            else:
                lo = last
            start = first_frame(trial, lo, lo + 1500, playing(n), PROGRESS)
            if start is not None and (n in ANY_PHASE or (start - f_map) % 6 == 0):
                chain, f_chain, last = trial, start, lo
                if is_run_scene:
                    print(f'run scene at {entry}, Return at {entry + 260 + k}', flush=True)
                break
            if not is_run_scene or start is None:
                break
            if attempt == 0:
                # The start follows the Return by a nearly fixed time: try the delay that
                # lands on the phase first.
                want = (-(start - f_map)) % 6
                order[1:] = [want] + [d for d in range(1, 12) if d != want]
        if f_chain is None:
            sys.exit(f'level {n}: no start at the phase of its own run')
        shift = f_chain - f_map
        chain += [(f + shift, r) for f, r in own]
        end = max(f for f, _ in own) + shift
        # Keys the level's own input leaves held go up after its last event.
        held = set()
        for _, r in own:
            t = r.split()
            if t[0] in ('down', 'up'):
                (held.add if t[0] == 'down' else held.discard)(' '.join(t[1:]))
        if held:
            end += 1
            chain += [(end, 'up ' + k) for k in sorted(held)]
        notes.append((n, f_chain, shift))
        print(f'level {n}: starts at {f_chain} (own start {f_map}), shift {shift}, ends {end}',
              flush=True)
        if i + 1 == len(LEVELS):
            last = end
            break
        w = first_frame(chain, end, end + 1500, on_world, PROGRESS)
        if w is None:
            sys.exit(f'after level {n}: the world map did not come')
        at = w + RETURN_DELAY
        chain += [(at, 'down return'), (at + 2, 'up return')]
        last = at + 2
        print(f'world map at {w}, Return at {at}', flush=True)
    with open(OUT, 'w') as fh:
        for f, r in sorted(chain, key=lambda e: e[0]):
            fh.write(f'{f} {r}\n')
    print('last event', last)


main()
