// A plain file server for the packed site, under a path of its own, on which downloads can be made to fail.

import { once } from 'node:events';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

export const BUILD = process.env.KOLVANE_BUILD ?? 'build';
export const FOLDER = join(BUILD, 'web');
const PREFIX = '/some/path/';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

export class Site {
  served = []; // the files that were asked for, in order
  // May answer in the server's place, or leave the request hanging, by returning true.
  intercept = (/* file, response, body */) => false;

  static async start() {
    if (!existsSync(FOLDER)) throw new Error(`there is no ${FOLDER}; run make web`);
    const site = new Site();
    site.server = createServer((request, response) => site.#answer(request, response));
    await once(site.server.listen(0, '127.0.0.1'), 'listening');
    site.url = `http://127.0.0.1:${site.server.address().port}${PREFIX}`;
    return site;
  }

  close() {
    this.server.close();
    this.server.closeAllConnections();
  }

  #answer({ url }, response) {
    const file = url.slice(PREFIX.length) || 'index.html';
    if (!url.startsWith(PREFIX) || !existsSync(join(FOLDER, file))) return response.writeHead(404).end();
    const body = readFileSync(join(FOLDER, file));
    if (this.intercept(file, response, body)) return;
    this.served.push(file);
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' }).end(body);
  }
}
